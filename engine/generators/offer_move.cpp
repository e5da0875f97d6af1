/*
 * Decides whether a candidate replaces the running best move, then reports it to note_offer even
 * when it was refused.
 */
#include "generators/offer_move.h"

#include "board/random.h"
#include "generators/move_reasons.h"

namespace stonewit {

int apply_choice_rule(point move, int value, int &i, int &j, int &best_value, int &tie_count)
{
    if (value > best_value) {
        best_value = value;
        tie_count = 2;
    } else if (value == best_value) {
        // With three equal candidates the second wins with 1/2 and the third with 1/3, which
        // leaves the first 1/2 * 2/3 = 1/3.
        int draw = engine_random() % tie_count;
        ++tie_count;
        if (draw != 0)
            return 0;
    } else {
        return 0;
    }
    i = move.i;
    j = move.j;
    return 1;
}

int offer_move(point move, int value, int &i, int &j, int &best_value, int &tie_count)
{
    const int taken = apply_choice_rule(move, value, i, j, best_value, tie_count);
    note_offer(move, value, taken != 0);
    return taken;
}

} // namespace stonewit
