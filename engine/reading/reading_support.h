// Small pieces shared by the reading routines' source files; internal to the
// reading module (other modules use reading.h).
#pragma once

#include "board/board.h"
#include "board/neighbours.h"
#include "board/strings.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"

#include <cstddef>

namespace stonewit {

// A liberty count that no string reaches: the walk counts every liberty.
constexpr int ALL_LIBERTIES = MAX_POINTS + 1;

// Two questions about a point's neighbours, asked of the records' table
// (brought in line with the board first) rather than testing the board's
// edges for each neighbour.
inline int empty_neighbour_count(point p)
{
    follow_board();
    const unsigned char *colours = &board[0][0];
    int count = 0;
    for_each_neighbour_index(point_index(p.i, p.j), [&](auto n) { count += colours[n] == EMPTY; });
    return count;
}

inline bool has_neighbour_of_colour(point p, int colour)
{
    follow_board();
    const unsigned char *colours = &board[0][0];
    return first_neighbour_where(point_index(p.i, p.j),
                                 [&](auto n) { return colours[n] == colour; }) >= 0;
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

// The two liberties of the string at (i, j), which has two, as
// order_by_space leaves them in the order the string walk lists them: the
// roomier first. Only when both have as much room is the walk's order needed.
inline void liberties_by_space(int i, int j, point &first, point &second)
{
    approxlib(i, j, board[i][j], 3);
    if (string_liberties(i, j) != 2) {
        first = found_liberty(0);
        second = found_liberty(1);
        order_by_space(first, second);
        return;
    }
    int ring[2];
    ring_liberties(string_of[point_index(i, j)], ring);
    first = point_at(ring[0]);
    second = point_at(ring[1]);
    const int first_room = empty_neighbour_count(first);
    const int second_room = empty_neighbour_count(second);
    if (first_room == second_room) {
        first = found_liberty(0);
        second = found_liberty(1);
    } else if (second_room > first_room) {
        const point t = first;
        first = second;
        second = t;
    }
}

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
