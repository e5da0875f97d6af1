/*
 * Takes a game from its last move to its score by way of game_state. The dialog switches to
 * MARKING and analyses the position, toggle_group then corrects the status of single groups, and
 * confirm_score moves on to GAME_OVER and publishes the result.
 */
#include "end_of_game.h"

#include "dialogs.h"
#include "ui_resources.h"
#include "ui_state.h"

#include "analysis/dragon.h"
#include "board/game.h"
#include "scoring/scoring.h"

namespace stonewit::ui {

namespace {

INT_PTR game_over_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // On failure the game state stays as it was, and marking does not begin.
        if (!start_dialog(dialog))
            return TRUE;
        game_state = MARKING;
        analyse_final_position(get_computer_player());
        enable_edit_item(IDM_PASS, true);
        status_kind = STATUS_CONFIRM_DEAD;
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            repaint_main_window();
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

void show_game_over_dialog() { run_dialog(IDD_GAME_OVER, game_over_dialog); }

void toggle_group(point p)
{
    set_dragon_status(p.i, p.j, dragon[p.i][p.j].status == DEAD ? ALIVE : DEAD);
    repaint_main_window();
}

void confirm_score()
{
    game_state = GAME_OVER;
    enable_edit_item(IDM_PASS, false);
    // Computed on confirmation, so that changes made through toggle_group come before it.
    final_scores scores = final_score();
    black_score = scores.black;
    white_score = scores.white;
    status_kind = STATUS_SCORE;
    enable_edit_item(IDM_UNDO, false);
    repaint_main_window();
}

} // namespace stonewit::ui
