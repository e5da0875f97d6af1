// The neighbours of a point, in the one order every walk over the board uses.
#pragma once

#include "board/board.h"

namespace stonewit {

// Calls visit for each on-board neighbour of p in the order up, down, left,
// right.
template <class Visit> inline void for_each_neighbour(point p, Visit visit)
{
    if (p.i > 0)
        visit(point{p.i - 1, p.j});
    if (p.i < board_size - 1)
        visit(point{p.i + 1, p.j});
    if (p.j > 0)
        visit(point{p.i, p.j - 1});
    if (p.j < board_size - 1)
        visit(point{p.i, p.j + 1});
}

} // namespace stonewit
