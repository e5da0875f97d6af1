// Capturing races between adjacent strings of opposite colours: the small
// semeai pass of worm analysis and the race reading of the Semeai Player
// (whose generator entry point, find_semeai_move, is in generators.h).
#pragma once

#include "board/board.h"

namespace stonewit {

// Run by worm analysis at the real position: for adjacent opponent strings
// that both have an attack point and three or four liberties, corrects their
// recorded attack and defence points by playing out who captures whom first.
void small_semeai_pass();

// The race between the strings of the adjacent stones a and c (opposite
// colours); nothing happens unless both have an attack point and at least
// three liberties.
void small_semeai_analyzer(point a, point c);

// The race between the adjacent worms whose origins are me (of colour) and
// them, counted in liberties: the value of the move that wins or keeps it (75,
// plus 10 for each of the two dragons that is DEAD) with the move in (move_i,
// move_j), or -1. Marks both dragons as examined (semeai_mark).
int semeai_analyzer(point me, point them, int &move_i, int &move_j, int colour);

// 1 when an on-board neighbour of (i, j) belongs to the dragon whose origin is
// the given point.
int borders_dragon(int i, int j, point origin);

} // namespace stonewit
