/*
 * Sets the interface's starting state, a Black user against a White computer at size 19, and
 * updates the capture numbers, window and menu.
 */
#include "ui_state.h"

namespace stonewit::ui {

int game_state = PLAYING;
bool vs_computer = true;
int user_colour = BLACK;
int computer_colour = WHITE;
int display_size = 19;
point marked_point = NO_POINT;
point cursor_point{19 / 2, 19 / 2};
int pass_count = 0;
record_node *current_node = nullptr;

int status_kind = STATUS_WELCOME;
point shown_move = NO_POINT;
int shown_first = 0, shown_second = 0;
float black_score = 0, white_score = 0;
wchar_t status_text[STATUS_TEXT_SIZE];

std::atomic<bool> busy{false};
HANDLE think_event = nullptr;

HINSTANCE app_instance = nullptr;
HWND main_window = nullptr;
HMENU edit_menu = nullptr;

void set_shown_numbers()
{
    // With the computer White, shown_first takes captured_black and shown_second captured_white;
    // with the colours reversed they swap.
    if (vs_computer) {
        shown_first = computer_colour == WHITE ? captured_black : captured_white;
        shown_second = user_colour == WHITE ? captured_black : captured_white;
    } else {
        shown_first = captured_black;
        shown_second = captured_white;
    }
}

// The null rectangle covers the whole client area; TRUE erases the background too.
void repaint_main_window() { InvalidateRect(main_window, nullptr, TRUE); }

void enable_edit_item(UINT id, bool enabled)
{
    // Without MF_BYPOSITION, id is a command id, not a position.
    EnableMenuItem(edit_menu, id, enabled ? MF_ENABLED : MF_GRAYED);
}

} // namespace stonewit::ui
