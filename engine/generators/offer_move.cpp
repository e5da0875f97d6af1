#include "generators/offer_move.h"

#include "board/random.h"

namespace stonewit {

int offer_move(point move, int value, int &i, int &j, int &best_value, int &tie_count)
{
    if (value > best_value) {
        best_value = value;
        tie_count = 2;
    } else if (value == best_value) {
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

} // namespace stonewit
