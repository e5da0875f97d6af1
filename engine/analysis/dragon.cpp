#include "analysis/dragon.h"

#include "board/trace.h"

#include <algorithm>

namespace stonewit {

static_assert(sizeof(dragon_data) == 22 * sizeof(int), "the dragon record is 22 integers");

dragon_data dragon[MAX_BOARD][MAX_BOARD];

void merge_dragon(point src, point dst)
{
    const dragon_data &from = dragon[src.i][src.j];
    dragon_data &to = dragon[dst.i][dst.j];
    trace("joining dragon at %m with escape route %d to dragon at %m with %d", src.i, src.j,
          from.escape_route, dst.i, dst.j, to.escape_route);
    to.size += from.size;
    to.genus += from.genus;
    to.escape_route = std::max(to.escape_route, from.escape_route);
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == src)
                dragon[i][j].origin = dst;
}

} // namespace stonewit
