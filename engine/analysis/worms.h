// Worms: maximal orthogonally connected sets of points of one colour. Strings
// of stones are worms, and so is every region of empty points (a cavity). The
// worm table holds one record per point; every point of a worm holds a copy
// of the record kept at the worm's origin. The analysis also builds two maps
// of how far each colour reaches over the empty points.
#pragma once

#include "board/board.h"

namespace stonewit {

// Values of cutstone.
constexpr int NOT_CUTTING = 0;
constexpr int POTENTIAL_CUTTING = 1;
constexpr int CUTTING = 2;

struct worm_data {
    int color; // WHITE or BLACK, or a cave code for a cavity
    int size;  // stones, or points of a cavity
    point origin;
    // The fields from here to value describe strings of stones; a cavity
    // holds them cleared (0, or none for points).
    int liberty_count;
    int ring2_liberties;
    int ring3_liberties;
    int ring4_liberties; // the dragon analysis takes it as an escape route
    point attack_point;  // where the opponent captures the worm, or none
    int attack_result;   // result code of that attack, 0 without one
    point lunch;         // origin of an adjacent opponent worm this one can capture
    point defense_point; // where the owner saves the worm, or none
    int defense_result;  // result code of that defence, 0 without one
    int cutstone;        // NOT_CUTTING, POTENTIAL_CUTTING or CUTTING
    int genus;           // regions of the board the worm encloses
    int value;
    int ko_mark;     // a lone stone in atari and the empty point of its ko shape
    int inessential; // set by the dragon analysis
};

extern worm_data worm[MAX_BOARD][MAX_BOARD];

// 0 on stones of the colour, the distance over empty points the colour
// reaches, -1 on the other colour's stones and on points it cannot reach.
extern int black_distance[MAX_BOARD][MAX_BOARD];
extern int white_distance[MAX_BOARD][MAX_BOARD];

// Whether the worm has an attack point (a defence point).
inline bool attackable(const worm_data &w) { return w.attack_point.i != -1; }
inline bool defendable(const worm_data &w) { return w.defense_point.i != -1; }

// Builds the worm table and the distance maps for the real position (stack
// depth 0) and resets the genus of every dragon record. Returns 0, having
// built only the worm identities, when the board holds no stone; else 1.
int make_worms();

// The cave code of the region around p: from an empty point, the colours of
// the stones that its cavity touches (GRAY_CAVE for both or none). From a
// stone it floods the string and the empty regions next to it. Leaves the
// number of points visited in found_stones and, when edge_count is given,
// the number of visited empty points on the edge of the board in it.
int find_border(point p, int *edge_count = nullptr);

// Copies the record at p to every point of its worm (same board colour,
// orthogonally connected).
void spread_worm(point p);

// black_distance for BLACK, white_distance for WHITE, 0 for any other colour.
int stone_distance(int color, point p);

} // namespace stonewit
