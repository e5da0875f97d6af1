// Why a generator proposes a move. A generator says what its next candidate is
// about (say_why) before it offers it; the choice rule then keeps, at no more
// cost than a few stores, the reason of the running best move and the best
// candidate of the generator that is running, which the driver records for
// the inspection commands and the explanation of a move.
#pragma once

#include "board/board.h"

namespace stonewit {

struct pattern_rec;

enum class reason_kind : unsigned char {
    none,
    empty_corner,     // the opening: a corner without stones
    centre_point,     // the opening of a small board: the centre
    first_free_point, // the smallest boards: the first free point of the quarter
    corner_answer,    // the opening: answers the lone stone at `target`
    side_extension,   // the opening: a wide extension along the side
    race,             // a capturing race of our string `target` against `other`
    pattern,          // the shape pattern `pattern`
    capture,          // captures the string at `target`
    rescue,           // saves the string at `target`
    lunch_rescue,     // saves the string at `target`, which the dragon at `other` would eat
    lunch_capture,    // captures the string at `target`, the lunch of our dragon at `other`
    half_eye,         // the half eye point of the critical dragon at `target`
    eye_connection,   // joins the critical dragon at `target` to the dragon at `other`
    four_space,       // the marginal point of the four-point space of the dragon at `target`
    neutral_point,    // fills a neutral point
    fill_capture,     // captures the string at `target` where a fill would be suicide
    backfill,         // prepares the fill of the neutral point at `other`
};

// How a rescue saves its string.
enum class rescue_way : unsigned char {
    unknown,
    capturing, // takes the last liberty of a neighbouring string
    extending, // plays on one of its liberties
};

struct move_reason {
    reason_kind kind = reason_kind::none;
    point target = NO_POINT;
    point other = NO_POINT;
    int size = 0;   // stones of the string at `target`
    int result = 0; // the reading result of the capture or the rescue
    const pattern_rec *pattern = nullptr;
    bool own = false; // the dragon at `target` is the mover's
    rescue_way way = rescue_way::unknown;
};

// A generator's candidate: its move, value and reason.
struct generator_proposal {
    const char *generator;
    point move;
    int value;
    move_reason reason;
};

// What the next offered candidate is about.
void say_why(const move_reason &reason);

// The choice rule saw a candidate; `taken` when it became the best move.
void note_offer(point move, int value, bool taken);

// The reason of the running best move, as the last taken candidate gave it.
const move_reason &reason_of_best_move();

// From now on the best candidate offered is kept in `slot` (null: none is
// kept). The driver points it at the running generator's record.
void collect_candidates_in(generator_proposal *slot);

} // namespace stonewit
