// The strings of the position: for every stone the string it belongs to, and
// for every string its size, liberty count and origin, kept in step with the
// board as trial moves are played and taken back, so that these questions need
// no walk over the string.
//
// board[][] stays the truth. Outside reading (stack depth 0) the position may
// be set up by writing board[][] directly, so there the records are compared
// with the board on every use and rebuilt when they no longer describe it.
// Inside reading the board changes only through the move stack, which keeps
// them exact.
#pragma once

#include "board/board.h"

namespace stonewit {

// Brings the records in line with the board when the stack is empty: the
// first call after a direct change of board[][] rebuilds them.
void follow_board();

// Called by the board as a stone of colour is placed at (i, j) (already on
// board[][]) before any capture: joins it to its neighbouring strings and
// takes the point from the liberties of every string beside it.
void strings_add_stone(int i, int j, int colour);

// Called by the board when the string through the stone (i, j) is removed:
// empties its cells on board[][] and in the position key, gives its points to
// the neighbouring strings as liberties, and returns the number of stones.
int strings_remove(int i, int j);

// Where the record changes made since now begin: the board saves this with
// every trial move and hands it back to undo_strings when the move is taken
// back.
int strings_undo_mark();
void undo_strings(int mark);

// The string through the stone (i, j): its liberties, its stones, and its
// origin, the stone with the smallest row and then the smallest column.
int string_liberties(int i, int j);
int string_stones(int i, int j);
point string_origin_of_stone(int i, int j);
// A number naming the string through the stone (i, j) while it stands.
int string_id(int i, int j);

} // namespace stonewit
