// Influence of the live stones: the moyo, territory and area maps, the areas
// they cut the board into, and what a stone at a point would change in them.
#pragma once

#include "board/board.h"

namespace stonewit {

// Rebuilds the maps, the areas and their counts for the current position from
// the dragon analysis; the colour to move is passed by the callers but changes
// nothing. Dragons of weak areas may become critical in their safety.
void estimate_moyo(int colour);

// Empties the area list and the move caches for the current board size.
void reset_moyo();

// The colour that dominates p in the moyo, territory and area maps, or EMPTY.
int moyocolor(point p);
int terricolor(point p);
int areacolor(point p);

// Live stones of the area's colour, and the other points, of the area of p.
int area_stones(point p);
int area_spaces(point p);

// Weak areas of the colour in which a dragon was made critical (0 for a
// colour other than WHITE or BLACK).
int weak_area_count(int colour);

// What a stone of colour c at the empty point p would change: the moyo
// balance, the areas it joins or splits (-1, 0 or a score), and their sums.
int deltamoyo(point p, int c);
int area_test(point p, int c);
int moyo_gain(point p, int c);
int moyo_gain_both(point p, int c);

} // namespace stonewit
