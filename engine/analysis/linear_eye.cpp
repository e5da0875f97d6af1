// The rule for eye spaces that form a line: the value follows from the length
// of the line, how many of its points are marginal, and which of its middle
// points hold stones.
#include "analysis/eyes.h"

namespace stonewit {
namespace {

bool exists(point p) { return p.i >= 0; }
bool holds_stone(point p) { return board[p.i][p.j] != EMPTY; }

// The other middle point of a four-point line: the first neighbour of the
// middle point m, in the order up, down, left, right, that belongs to the same
// space and has two neighbours in it.
point other_middle(point m, const eye_table &table)
{
    const point origin = table[m.i][m.j].origin;
    const point around[4] = {{m.i - 1, m.j}, {m.i + 1, m.j}, {m.i, m.j - 1}, {m.i, m.j + 1}};
    for (const point &n : around)
        if (on_board(n.i, n.j) && table[n.i][n.j].origin == origin &&
            table[n.i][n.j].neighbor_count == 2)
            return n;
    return NO_POINT;
}

bool give(eye_value &value, int max_eyes, int min_eyes, point vital = NO_POINT)
{
    value = eye_value{max_eyes, min_eyes, vital};
    return true;
}

} // namespace

// Half-eye links can raise neighbour counts without a board adjacency, so a
// space may pass the line test and still lack a point that its case of the
// rule names (the middle point, the other middle point or an end). Such a
// space is not read as a line: the rule gives no result and the space is
// valued by its size instead.
bool linear_eye_value(point origin, const eye_table &table, eye_value &value)
{
    bool line = true;
    point middle = NO_POINT; // the last point with two neighbours
    point ends[2] = {NO_POINT, NO_POINT};
    int end_count = 0;
    for_each_eye_point(origin, table, [&](point p) {
        const eye_data &eye = table[p.i][p.j];
        if (eye.neighbor_count > 2 || (eye.neighbor_count == 2 && eye.marginal))
            line = false;
        else if (eye.neighbor_count == 2)
            middle = p;
        else if (eye.neighbor_count == 1 && end_count < 2)
            ends[end_count++] = p;
    });
    if (!line)
        return false;
    const point first_end = ends[0];
    const point marginal_end =
        exists(first_end) && table[first_end.i][first_end.j].marginal ? first_end : ends[1];
    const int esize = table[origin.i][origin.j].esize;
    switch (table[origin.i][origin.j].msize) {
    case 0:
        if (esize == 1 || esize == 2)
            return give(value, 1, 1);
        if (esize == 3) {
            if (!exists(middle))
                return false;
            return holds_stone(middle) ? give(value, 1, 1) : give(value, 2, 1, middle);
        }
        if (esize == 4) {
            const point other = exists(middle) ? other_middle(middle, table) : NO_POINT;
            if (!exists(other))
                return false;
            if (holds_stone(middle) == holds_stone(other))
                return holds_stone(middle) ? give(value, 1, 1) : give(value, 2, 2);
            return give(value, 2, 1, holds_stone(middle) ? other : middle);
        }
        return esize >= 5 && give(value, 2, 2);
    case 1:
        if (esize == 1)
            return give(value, 0, 0);
        if (esize == 2) {
            if (!exists(marginal_end))
                return false;
            return holds_stone(marginal_end) ? give(value, 0, 0) : give(value, 1, 0, marginal_end);
        }
        if (esize == 3 || esize == 4) {
            if (!exists(middle))
                return false;
            if (!holds_stone(middle))
                return give(value, 1, 1);
            if (esize == 4) {
                const point other = other_middle(middle, table);
                if (!exists(other))
                    return false;
                if (!holds_stone(other))
                    return give(value, 1, 1);
            }
            return exists(marginal_end) && give(value, 1, 0, marginal_end);
        }
        if (esize == 5)
            return exists(marginal_end) && give(value, 2, 1, marginal_end);
        return esize == 6 && give(value, 2, 2);
    case 2:
        if (esize <= 3)
            return give(value, 0, 0);
        if (esize == 4)
            return exists(first_end) && give(value, 1, 0, first_end);
        if (esize == 5 || esize == 6)
            return give(value, 1, 1);
        if (esize == 7)
            return exists(first_end) && give(value, 2, 1, first_end);
        return give(value, 2, 2);
    default:
        return false;
    }
}

} // namespace stonewit
