// Dragons: groups of worms that the engine treats as one unit for life and
// death. The table holds one record per point; every point of a dragon holds
// a copy of the record kept at the dragon's origin. Empty regions are dragons
// too, whose colour is their cave code.
#pragma once

#include "analysis/eyes.h"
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

// The status as a word: "dead", "alive", "critical" or "unknown".
const char *status_name(int status);

// Builds the dragon table from the worm table (run right after make_worms):
// one dragon per worm, merged around inessential stones, connection patterns
// and eye spaces; builds and evaluates the eye spaces on the way, counts each
// dragon's eyes and half eyes and classifies it. Raises the values of worms
// whose capture would save an opponent worm.
void analyse_dragons();

// Joins the dragon whose origin is src into the dragon whose origin is dst:
// dst adds src's size and genus and keeps the larger escape route, and every
// point of src takes dst as its origin. Their other fields stay as they were
// until the dragon analysis next copies the record from the origin.
void merge_dragon(point src, point dst);

// Merges the dragons holding the colour next to the worm at w into one, whose
// origin it writes to origin; for a colour of stones that dragon gains an eye.
void amalgamate_around_worm(point w, int colour, point *origin = nullptr);

// Merges the dragons of the owner's stones that touch the inner points of the
// eye space with this origin and records the survivor as the space's owner.
// A space of three points with two or more marginal ones merges nothing.
void amalgamate_around_eye(point origin, eye_table &table);

// The status of the dragon at p from its record and the worm at p.
int classify_dragon(point p);

// Give the dragon at p one more half eye, settled at key, or delta more eyes
// (for pattern helpers). Each classifies the dragon again, stores the status
// at every point of it (the safety stays) and returns the status.
int add_dragon_half_eye(point key, point p);
int add_dragon_genus(point p, int delta);

// Recomputes the value of every worm of stones, and raises it by about half
// the value of an opponent worm that its capture would save.
void revalue_worms();

} // namespace stonewit
