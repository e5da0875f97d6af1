#include "thinking.h"

#include "end_of_game.h"
#include "ui_resources.h"
#include "ui_state.h"

#include "board/game.h"

#include <utility>

namespace stonewit::ui {

namespace {

// Paints the main window now, from this thread, so that the screen shows what it should
// before the engine starts.
void paint_now()
{
    repaint_main_window();
    SendMessageW(main_window, WM_PAINT, 0, 0);
}

} // namespace

DWORD thinking_thread(LPVOID)
{
    for (;;) {
        WaitForSingleObject(think_event, INFINITE);
        busy = true;
        if (vs_computer) {
            computer_turn();
        } else {
            paint_now();
            std::swap(user_colour, computer_colour);
        }
        busy = false;
    }
}

void wake_thinking_thread()
{
    busy = true;
    SetEvent(think_event);
}

void computer_turn()
{
    if (game_state != PLAYING)
        return;
    status_kind = STATUS_THINKING;
    paint_now();
    // The engine keeps its running best move in the point it is given: a repaint while it
    // thinks must not outline its candidates, so the outline takes only the move it plays.
    point move = NO_POINT;
    const bool moved = computer_move(move.i, move.j, computer_colour);
    marked_point = move;
    if (moved) {
        pass_count = 0;
        current_node = record_move(current_node, computer_colour, marked_point.i, marked_point.j);
        status_kind = STATUS_COMPUTER_MOVED;
        shown_move = marked_point;
    } else {
        pass_count++;
        current_node = record_move(current_node, computer_colour, board_size, board_size);
        game_state = pass_count < 2 ? PLAYING : GAME_OVER;
        marked_point = NO_POINT;
        status_kind = STATUS_COMPUTER_PASSED;
    }
    set_shown_numbers();
    toggle_to_move();
    if (game_state != GAME_OVER) {
        enable_edit_item(IDM_PASS, true);
    } else {
        enable_edit_item(IDM_PASS, false);
        enable_edit_item(IDM_UNDO, false);
        show_game_over_dialog();
    }
    repaint_main_window();
}

} // namespace stonewit::ui
