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
// A point that is not an empty point of the board, or a colour other than
// WHITE and BLACK, changes nothing (0).
int deltamoyo(point p, int c);
int area_test(point p, int c);
int moyo_gain(point p, int c);
int moyo_gain_both(point p, int c);

// The building blocks, and the results of the last estimate_moyo.

// An influence map: positive values belong to BLACK, negative ones to WHITE.
using influence_map = int[MAX_BOARD][MAX_BOARD];

// Seed value of a live stone; a point of a dilated map holds a live stone
// exactly when its magnitude is above LIVE_STONE_THRESHOLD.
constexpr int LIVE_STONE_VALUE = 128;
constexpr int LIVE_STONE_THRESHOLD = 64;

// A count per colour, indexed by WHITE and BLACK.
struct colour_counts {
    int by_colour[3] = {0, 0, 0};
    int &operator[](int colour) { return by_colour[colour]; }
    int operator[](int colour) const { return by_colour[colour]; }
    friend bool operator==(const colour_counts &, const colour_counts &) = default;
};

// Area colour of an area merged into another.
constexpr int MERGED_AREA = -1;
constexpr int WEAK_DRAGON_SLOTS = 5;

struct area_record {
    point area_origin;                     // first point in row-major order
    int area_color;                        // WHITE, BLACK, EMPTY (neutral) or MERGED_AREA
    int stones;                            // live stones of the area's colour
    int spaces;                            // the other points
    int weakness;                          // 0; 2 for a weak area, plus 1 per dragon made critical
    point weak_dragons[WEAK_DRAGON_SLOTS]; // dragon origins the weak-area check saw
};

// Every area starts at a point that no earlier area holds, so a board never
// has more areas than points and the list can never overflow.
constexpr int MAX_AREAS = MAX_POINTS;

// Areas numbered 1 to count; number 0 is not used.
struct area_list {
    int count;
    area_record area[MAX_AREAS + 1];
};

using area_number_map = int[MAX_BOARD][MAX_BOARD];

// How the seed becomes the area map (dilated) and the moyo map (dilated, then
// eroded), for the estimate and for the moyo change of a move alike.
constexpr int AREA_DILATIONS = 4;
constexpr int MOYO_DILATIONS = 5;
constexpr int MOYO_EROSIONS = 10;

// n passes of growth of each colour's influence into the points next to it,
// stopping where the colours meet; the board edge adds nothing.
void dilate_influence(influence_map &map, int n);
// n passes of shrinking from the points next to neutral or opposite ones.
void erode_influence(influence_map &map, int n);
// Empty points by the sign of the map, and stones of dead dragons twice (the
// point and the prisoner); live stones count nothing.
colour_counts count_influence(const influence_map &map);

// Cuts the board into connected areas of one sign (stones touching only
// diagonally across two neutral points joined into one area), numbers them
// in row-major order of their first point and counts their stones and spaces.
// Returns the number of areas.
int build_areas(const influence_map &map, area_number_map &numbers, area_list &list);
// Joins area from into area into: the counts move over, the points are
// renumbered, and from is marked MERGED_AREA.
void merge_area(int from, int into, area_number_map &numbers, area_list &list);
// The number of WHITE and of BLACK areas.
colour_counts count_areas(const area_list &list);

// Empties the caches of deltamoyo and area_test (part of reset_moyo): every
// entry is computed again at the next question, whatever the move number.
void reset_moyo_caches();

extern influence_map influence_seed; // +-128 on live stones
extern influence_map areavalue;      // the seed dilated 4 times
extern influence_map moyovalue;      // dilated 5 times, eroded 10 times
extern influence_map terrivalue;     // eroded 11 times more
extern area_number_map area_map;
extern area_list areas;
extern colour_counts moyo_count;
extern colour_counts area_count;

} // namespace stonewit
