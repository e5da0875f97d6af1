// Capturing races between adjacent strings of opposite colours.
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

} // namespace stonewit
