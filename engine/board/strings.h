// The strings of the position: for every stone the string it belongs to, and
// for every string its size, liberty count and origin, kept in step with the
// board as trial moves are played and taken back, so that these questions need
// no walk over the string.
//
// board[][] stays the truth. Outside reading (stack depth 0) the position may
// be set up by writing board[][] directly, so there the records are compared
// with the board on every use and rebuilt when they no longer describe it.
// Inside reading the board changes only through the move stack, which keeps
// them exact.
#pragma once

#include "board/board.h"

#include <cstddef>

namespace stonewit {

// Brings the records in line with the board when the stack is empty: the
// first call after a direct change of board[][] rebuilds them.
void compare_with_board();
inline void follow_board()
{
    if (stack_depth == 0)
        compare_with_board();
}

// What a stone found beside it as it was placed: its empty neighbours,
// whether a string of its own colour, and the enemy strings, each once in the
// order of the neighbours: its name, its first stone among the neighbours and
// how many of the neighbours are its stones.
struct stone_surroundings {
    int empties;
    bool has_friend;
    int enemy_count;
    int enemy[4];
    int enemy_point[4];
    int enemy_contacts[4];
};

// Called by the board to place a stone of colour at (i, j) on board[][],
// before any capture: joins it to its neighbouring strings and takes the
// point from the liberties of every string beside it.
stone_surroundings strings_add_stone(int i, int j, int colour);

// Called by the board when the string through the stone (i, j) is removed:
// empties its cells on board[][] and in the position key, gives its points to
// the neighbouring strings as liberties, and returns the number of stones.
int strings_remove(int i, int j);

// Where the changes made since now (records and board points) begin: the
// board saves this with every trial move and hands it back to undo_strings
// when the move is taken back.
struct strings_mark {
    std::size_t records;
    std::size_t colours;
};
strings_mark strings_undo_mark();
void undo_strings(strings_mark mark);

// Points as one index, row by row: i * MAX_BOARD + j.
inline int point_index(int i, int j) { return i * MAX_BOARD + j; }
// The point of every index, tabled so that no division is needed.
struct index_points {
    point at[MAX_POINTS];
    constexpr index_points() : at()
    {
        for (int index = 0; index < MAX_POINTS; index++)
            at[index] = {index / MAX_BOARD, index % MAX_BOARD};
    }
};
inline constexpr index_points points_of_indices{};
inline point point_at(int index) { return points_of_indices.at[index]; }
inline int colour_at_index(int index)
{
    return reinterpret_cast<const unsigned char *>(board)[index];
}

// The on-board neighbours of every point, in the order up, down, left,
// right, for the board size the records were last brought in line with.
struct neighbour_list {
    int count;
    int index[4];
};
extern neighbour_list neighbours_of[MAX_POINTS];

// The first neighbour n of the point index p, in the order up, down, left,
// right, for which test(n) holds, or -1 when there is none; the neighbours
// come from the table above. A point with all four neighbours on the board
// has them at fixed offsets, which spares reading the table's entries.
template <class Test> inline int first_neighbour_where(int p, Test test)
{
    const neighbour_list &around = neighbours_of[p];
    if (around.count == 4) {
        // Wide indices: the callers' loads from the point tables then take
        // each neighbour as a fixed displacement from p, with no conversion.
        const std::ptrdiff_t q = p;
        const std::ptrdiff_t fixed[4] = {q - MAX_BOARD, q + MAX_BOARD, q - 1, q + 1};
        for (const std::ptrdiff_t n : fixed)
            if (test(n))
                return static_cast<int>(n);
        return -1;
    }
    for (int k = 0; k < around.count; k++)
        if (test(around.index[k]))
            return around.index[k];
    return -1;
}

// Visits every neighbour of the point p, in the same order.
template <class Visit> inline void for_each_neighbour_index(int p, Visit visit)
{
    const neighbour_list &around = neighbours_of[p];
    if (around.count == 4) {
        const std::ptrdiff_t q = p;
        visit(q - MAX_BOARD);
        visit(q + MAX_BOARD);
        visit(q - 1);
        visit(q + 1);
        return;
    }
    for (int k = 0; k < around.count; k++)
        visit(around.index[k]);
}

// Per point: the string of a stone, named by one of its stones.
extern int string_of[MAX_POINTS];
// Per string, at the index of the stone that names it.
extern int liberty_count[MAX_POINTS];
extern int stone_count[MAX_POINTS];
extern int origin_index[MAX_POINTS];
// Per stone: the next stone of the same string, in a ring through all of them.
extern int next_stone[MAX_POINTS];

// The first COUNT liberties of the string named name in the order its ring
// meets them (not the order of a walk), into out; it has that many. (A loop
// of its own: built on first_neighbour_where it costs the reading about 1 %
// more.)
template <int COUNT> void ring_liberties(int name, int (&out)[COUNT])
{
    int found = 0;
    int stone = name;
    do {
        const neighbour_list &around = neighbours_of[stone];
        for (int k = 0; k < around.count; k++) {
            const int n = around.index[k];
            if (colour_at_index(n) != EMPTY)
                continue;
            bool listed = false;
            for (int m = 0; m < found; m++)
                listed = listed || out[m] == n;
            if (listed)
                continue;
            out[found++] = n;
            if (found == COUNT)
                return;
        }
        stone = next_stone[stone];
    } while (stone != name);
}

// Some liberty of the string named name (its only one, when it has one), or
// -1 when it has none: the first empty neighbour met along its ring.
int some_liberty(int name);
// The first liberty of the string named name, along its ring, that does not
// hold the current generation of marks; -1 when every liberty holds it.
int unmarked_liberty(int name, const mark_array &marks);

// The string through the stone (i, j): its liberties, its stones, and its
// origin, the stone with the smallest row and then the smallest column.
inline int string_liberties(int i, int j) { return liberty_count[string_of[point_index(i, j)]]; }
inline int string_stones(int i, int j) { return stone_count[string_of[point_index(i, j)]]; }
inline point string_origin_of_stone(int i, int j)
{
    return point_at(origin_index[string_of[point_index(i, j)]]);
}

// The liberty of the string through the stone (i, j), which has only one.
inline point only_liberty(int i, int j)
{
    return point_at(some_liberty(string_of[point_index(i, j)]));
}

} // namespace stonewit
