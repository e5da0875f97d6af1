// Dragons: groups of worms that the engine treats as one unit for life and
// death. The table holds one record per point; every point of a dragon holds
// a copy of the record kept at the dragon's origin. Empty regions are dragons
// too, whose colour is their cave code.
#pragma once

#include "board/board.h"

namespace stonewit {

// Status codes of status and safety.
constexpr int DEAD = 0;
constexpr int ALIVE = 1;
constexpr int CRITICAL = 2;
constexpr int UNKNOWN = 3;

struct dragon_data {
    int color;           // WHITE or BLACK, or a cave code for empty points
    point origin;        // the point where the dragon's record lives
    point border_dragon; // nothing fills or reads it
    int size;            // stones, or points of a cave
    int half_eyes;
    point half_eye_point; // where the last half eye counted is settled
    int genus;            // number of eyes
    int value;            // sum of its worms' values
    int escape_route;     // largest fourth-ring liberty count of its worms
    point lunch;          // origin of an opponent worm it can capture
    int status;
    int safety; // status, lowered to CRITICAL for weak groups
    int vitality;
    int semeai_mark;       // examined by the semeai analysis
    point connect_partner; // a dragon that a connecting or cutting move concerns
    point connect_move;    // that move
};

extern dragon_data dragon[MAX_BOARD][MAX_BOARD];

// Joins the dragon whose origin is src into the dragon whose origin is dst:
// dst adds src's size and genus and keeps the larger escape route, and every
// point of src takes dst as its origin. Their other fields stay as they were
// until the dragon analysis next copies the record from the origin.
void merge_dragon(point src, point dst);

} // namespace stonewit
