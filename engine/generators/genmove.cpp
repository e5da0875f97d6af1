#include "generators/genmove.h"

#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/trace.h"
#include "patterns/patterns.h"
#include "reading/reading_cache.h"

namespace stonewit {

void prepare_analysis()
{
    prepare_pattern_matching();
    clear_reading_cache(current_reading_cache());
    compute_position_key(board_key);
}

int genmove(int &i, int &j, int colour)
{
    (void)colour;
    node_count = 0;
    prepare_analysis();

    i = -1;
    j = -1;
    int best_value = -1;

    if (make_worms())
        analyse_dragons();

    if (best_value < 0) {
        trace("I pass.\n");
        i = board_size;
        j = board_size;
    } else {
        trace("genmove() recommends %m with value %d\n", i, j, best_value);
    }
    return best_value;
}

} // namespace stonewit
