// The user interface's state: the game flow it owns (whose turn, passes, the game state, the
// record node the next move follows), the status line, the thread hand-over and the layout.
// One set of globals, shared by the window thread and the thinking thread; the event and
// `busy` order their use.
#pragma once

#include "wince.h"

#include "board/board.h"
#include "board/record.h"

#include <atomic>

namespace stonewit::ui {

// Values of game_state.
constexpr int GAME_OVER = 0; // two passes made, or the score is shown
constexpr int PLAYING = 1;
constexpr int MARKING = 2; // after two passes, the user marks dead groups

// Values of status_kind: which text the status line shows.
constexpr int STATUS_WELCOME = 0;
constexpr int STATUS_THINKING = 1;
constexpr int STATUS_COMPUTER_MOVED = 2;
constexpr int STATUS_COMPUTER_PASSED = 3;
constexpr int STATUS_SCORE = 4;
constexpr int STATUS_UNDONE = 5;
constexpr int STATUS_USER_PASSED = 6;
constexpr int STATUS_USER_TAPPED = 7;
constexpr int STATUS_USER_KEYED = 8;
constexpr int STATUS_CONFIRM_DEAD = 9;

constexpr int STATUS_TEXT_SIZE = 45;

extern int game_state;
extern bool vs_computer;
extern int user_colour;
extern int computer_colour; // in two-player mode the other player's colour
extern int display_size;
extern point marked_point; // drawn with the red outline
extern point cursor_point; // the keyboard cursor
extern int pass_count;
extern record_node *current_node;

extern int status_kind;
extern point shown_move;
extern int shown_first, shown_second;
extern float black_score, white_score;
extern wchar_t status_text[STATUS_TEXT_SIZE];

extern std::atomic<bool> busy; // the thinking thread works on a turn
extern HANDLE think_event;

extern HINSTANCE app_instance;
extern HWND main_window;
extern HMENU edit_menu;

// Sets shown_first and shown_second from the capture counters: with the computer playing, the
// stones the computer captured and those the user captured; otherwise Black's and White's.
void set_shown_numbers();

// Repaints the main window at its next paint.
void repaint_main_window();

// Enables or grays an item of the Edit menu.
void enable_edit_item(UINT id, bool enabled);

} // namespace stonewit::ui
