// Move generation: rebuilds the analysis of the real position and asks the
// generators in turn to improve one running best move.
#pragma once

namespace stonewit {

// Prepares pattern matching for the board, empties the reading cache and
// recomputes the position key of the real position, as every move generation
// does before it analyses the position; inspection commands that read the
// current position start so too.
void prepare_analysis();

// Chooses the move for colour: (i, j) and its value, or a negative value
// and (board_size, board_size) for a pass. The board is unchanged.
int genmove(int &i, int &j, int colour);

} // namespace stonewit
