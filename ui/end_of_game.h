// The end of the game: the Game Over dialog with the engine's judgement of dead groups, the
// user's corrections by taps, and the score.
#pragma once

#include "board/board.h"

namespace stonewit::ui {

// Shows the Game Over dialog, owned by the main window, from the calling thread.
void show_game_over_dialog();

// A tap on p while marking: the group becomes alive when dead, dead otherwise.
void toggle_group(point p);

// Edit>Pass while marking: the score is counted and shown.
void confirm_score();

} // namespace stonewit::ui
