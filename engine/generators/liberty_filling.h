// Liberty filling: the neutral points between the two sides' areas that are
// left when nothing else is worth playing, and the preparatory moves that make
// filling one possible. The generator entry point, fill_liberty, is in
// generators.h.
#pragma once

#include "board/board.h"

namespace stonewit {

// A move that prepares filling the empty point (i, j), where a stone of colour
// could be captured outright: the capture of an enemy string next to that
// stone, or a safe liberty of it to fill first (repeated, after the
// opponent's capturing answer, until the stone at (i, j) would be safe).
// Returns 1 with the move in (move_i, move_j), or 0; the move may be written
// even when the answer is 0.
int find_backfilling_move(int i, int j, int colour, int &move_i, int &move_j);

// Which side the neighbour n of a candidate point belongs to: sets black_side
// or white_side (never clears them). An empty neighbour belongs to a side when
// only that side can play there safely and it touches a living stone of that
// side; a stone belongs to its owner when its dragon is alive and to the other
// side otherwise; an inessential stone belongs to neither.
void classify_fill_neighbour(point n, int &black_side, int &white_side);

// 1 when an on-board neighbour of (i, j) is a stone of colour whose dragon is
// not DEAD.
int has_living_neighbour(int i, int j, int colour);

// 1 when an on-board neighbour of (i, j) is a stone of the other colour whose
// worm has a single liberty.
int is_capturing_point(int i, int j, int colour);

} // namespace stonewit
