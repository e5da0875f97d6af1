// Small pieces shared by the reading routines' source files; internal to the
// reading module (other modules use reading.h).
#pragma once

#include "board/board.h"
#include "board/neighbours.h"
#include "board/strings.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"

namespace stonewit {

// A liberty count that no string reaches: the walk counts every liberty.
constexpr int ALL_LIBERTIES = MAX_POINTS + 1;

// The two neighbour questions below take a point's on-board neighbours from
// the string records' table (brought in line with the board first), which
// spares testing the board's edges for each one.
inline int empty_neighbour_count(point p)
{
    follow_board();
    const neighbour_list &around = neighbours_of[point_index(p.i, p.j)];
    int count = 0;
    for (int k = 0; k < around.count; k++)
        count += colour_at_index(around.index[k]) == EMPTY;
    return count;
}

inline bool has_neighbour_of_colour(point p, int colour)
{
    follow_board();
    const neighbour_list &around = neighbours_of[point_index(p.i, p.j)];
    for (int k = 0; k < around.count; k++)
        if (colour_at_index(around.index[k]) == colour)
            return true;
    return false;
}

// The two liberties of a two-liberty string, the one with more empty
// neighbours first; a tie keeps the order in which they were found.
inline void order_by_space(point &first, point &second)
{
    if (empty_neighbour_count(second) > empty_neighbour_count(first)) {
        point t = first;
        first = second;
        second = t;
    }
}

// A few distinct points in the order they were added, searched one by one:
// cheaper than clearing a board of flags on every call of a routine.
template <int CAPACITY> struct point_list {
    int count = 0;
    point at[CAPACITY];

    bool contains(point p) const
    {
        for (int k = 0; k < count; k++)
            if (at[k] == p)
                return true;
        return false;
    }
    void add(point p) { at[count++] = p; }
};

// Plays a trial move for the string at target (traced with the label).
inline bool try_move(point p, int colour, const char *label, point target)
{
    return push_move(p.i, p.j, colour, label, target.i, target.j);
}

// The best result a routine has found so far and may still return.
struct reading_record {
    int code = READ_FAIL;
    point move = NO_POINT;

    void set(int c, point m)
    {
        code = c;
        move = m;
    }
};

// Copies move to the caller's outputs (each only if given) when code is
// non-zero and there is a move (a string safe without reading has none);
// returns code.
inline int report(int code, point move, int *move_i, int *move_j)
{
    if (code != READ_FAIL && move != NO_POINT) {
        if (move_i != nullptr)
            *move_i = move.i;
        if (move_j != nullptr)
            *move_j = move.j;
    }
    return code;
}

// Runs read(i, j, move) under the cache protocol of routine.
template <class Read>
int read_cached(int routine, int i, int j, int *move_i, int *move_j, Read read)
{
    cached_question question(routine, i, j);
    if (question.answered())
        return question.answer(move_i, move_j);
    point move = NO_POINT;
    int code = question.store(read(i, j, move), move);
    return report(code, move, move_i, move_j);
}

} // namespace stonewit
