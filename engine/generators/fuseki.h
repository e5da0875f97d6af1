// The opening move generator's corner geometry and the hook for positions
// taken back. Its entry points, find_fuseki_move and reset_fuseki, are
// declared with the other generators in generators.h.
#pragma once

#include "board/board.h"

namespace stonewit {

// Corners by bit: 1 low row and low column, 2 low row and high column, 4 high
// row and low column, 8 high row and high column.
constexpr int CORNER_LOW_LOW = 1;
constexpr int CORNER_LOW_HIGH = 2;
constexpr int CORNER_HIGH_LOW = 4;
constexpr int CORNER_HIGH_HIGH = 8;

// A point as seen from a corner: 100 x first + second, the two line numbers
// counted from 1 at the board's edges, each corner's view being corner 1's
// turned by quarter turns (304 in corner 2 is the fourth row, third column
// from the high column edge).
int corner_code(int corner, point p);
point corner_code_point(int corner, int code);

// The position changed otherwise than by moves played (moves taken back,
// stones set up): the next 19 x 19 call reads every corner anew instead of
// trusting the records whose stone counts did not change.
void forget_fuseki_records();

// Moves taken back: called from a new game's state after each stone or move
// that the replay of the game puts on the board (with the moves replayed so
// far), it brings the opening's records along with the game as if it had
// been played forward: corners taken, full corners and, on the boards that
// end the opening when every corner is taken, that end. On 19 x 19 the end of
// the opening is judged again at the next call.
void follow_replayed_position(int moves_replayed);

} // namespace stonewit
