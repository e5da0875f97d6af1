#include "board/strings.h"

#include "board/key_updates.h"

#include <cstddef>
#include <cstring>

namespace stonewit {

neighbour_list neighbours_of[MAX_POINTS];
int string_of[MAX_POINTS];
int liberty_count[MAX_POINTS];
int stone_count[MAX_POINTS];
int origin_index[MAX_POINTS];
int next_stone[MAX_POINTS];

namespace {

constexpr int NO_STRING = -1;

int neighbours_size = -1;

// The board the records describe when the stack is empty.
unsigned char described[MAX_BOARD][MAX_BOARD];
int described_size = -1;

// Every change inside reading, with the value it replaced: of a record cell,
// and apart from them, of a board point. One move changes at most every
// point's string once (joined or captured), four liberty counts and the
// taken mark per captured stone, and a bounded number of other cells; and the
// colours of its own point and of the stones it takes.
struct record_change {
    int *cell;
    int old_value;
};
constexpr int CHANGES_PER_MOVE = 6 * MAX_POINTS + 32;
record_change changes[MAX_STACK_DEPTH * CHANGES_PER_MOVE];
struct colour_change {
    int point;
    int old_colour;
};
colour_change colour_changes[MAX_STACK_DEPTH * MAX_POINTS];
// Counts of a type no record cell has, so that writing a cell cannot
// change them and the compiler may keep them in registers.
std::size_t change_count = 0;
std::size_t colour_change_count = 0;

inline void set(int &cell, int value)
{
    if (stack_depth > 0)
        changes[change_count++] = {&cell, cell};
    cell = value;
}

// Per point: 1 when a stone was taken from it inside reading. Until then the
// records of an empty point matter to no position the change log can bring
// back, so a stone placed there writes its own cells without logging them,
// and taking the stone back empties its string cell with the point.
int taken_in_reading[MAX_POINTS];

// The writer of the records of the point a stone is placed on.
struct own_cells {
    bool logged;
    void set_cell(int &cell, int value) const
    {
        if (logged)
            set(cell, value);
        else
            cell = value;
    }
};

inline void set_colour(int p, int colour)
{
    auto *cells = reinterpret_cast<unsigned char *>(board);
    if (stack_depth > 0)
        colour_changes[colour_change_count++] = {p, cells[p]};
    else
        described[p / MAX_BOARD][p % MAX_BOARD] = static_cast<unsigned char>(colour);
    cells[p] = static_cast<unsigned char>(colour);
}

// Scratch marks for counting a string's liberties, in a rebuild or a merge.
unsigned liberty_seen[MAX_POINTS];
unsigned liberty_generation = 0;

unsigned fresh_liberty_generation()
{
    if (++liberty_generation == 0) {
        std::memset(liberty_seen, 0, sizeof liberty_seen);
        liberty_generation = 1;
    }
    return liberty_generation;
}

inline int colour_at(int p) { return colour_at_index(p); }

void list_neighbours()
{
    for (int i = 0; i < MAX_BOARD; i++)
        for (int j = 0; j < MAX_BOARD; j++) {
            neighbour_list &around = neighbours_of[point_index(i, j)];
            around.count = 0;
            if (i >= board_size || j >= board_size)
                continue;
            if (i > 0)
                around.index[around.count++] = point_index(i - 1, j);
            if (i < board_size - 1)
                around.index[around.count++] = point_index(i + 1, j);
            if (j > 0)
                around.index[around.count++] = point_index(i, j - 1);
            if (j < board_size - 1)
                around.index[around.count++] = point_index(i, j + 1);
        }
    neighbours_size = board_size;
}

// Visits every stone of the string named name, around its ring from the
// naming stone.
template <class Visit> inline void for_each_stone(int name, Visit visit)
{
    int stone = name;
    do {
        visit(stone);
        stone = next_stone[stone];
    } while (stone != name);
}

int count_liberties(int name)
{
    const unsigned seen = fresh_liberty_generation();
    int count = 0;
    for_each_stone(name, [&](int stone) {
        for_each_neighbour_index(stone, [&](int n) {
            if (colour_at(n) == EMPTY && liberty_seen[n] != seen) {
                liberty_seen[n] = seen;
                count++;
            }
        });
    });
    return count;
}

// Whether the point p is beside a stone of the string named name.
inline bool touches_string(int p, int name)
{
    return first_neighbour_where(p, [&](auto n) { return string_of[n] == name; }) >= 0;
}

// When the stone at p joins the strings named in friends into the one named
// name: the liberties the others and p bring that name does not have
// already. Asked before the others take the name; p is no longer empty.
int liberties_gained(int name, int p, const int *friends, int friend_count)
{
    const unsigned seen = fresh_liberty_generation();
    int gained = 0;
    auto count_new = [&](int n) {
        if (colour_at(n) == EMPTY && liberty_seen[n] != seen) {
            liberty_seen[n] = seen;
            gained += !touches_string(n, name);
        }
    };
    for (int k = 0; k < friend_count; k++) {
        if (friends[k] != name)
            for_each_stone(friends[k], [&](int stone) { for_each_neighbour_index(stone, count_new); });
    }
    for_each_neighbour_index(p, count_new);
    return gained;
}

// Adds the listed name to names unless it is there already.
inline void add_distinct(int name, int *names, int &count)
{
    for (int k = 0; k < count; k++)
        if (names[k] == name)
            return;
    names[count++] = name;
}

// Splices the ring of string b into the ring of string a.
inline void join_rings(int a, int b)
{
    const int after_a = next_stone[a];
    set(next_stone[a], next_stone[b]);
    set(next_stone[b], after_a);
}

// Puts the new stone p into the ring of string a, after a.
inline void add_to_ring(int a, int p, own_cells own)
{
    own.set_cell(next_stone[p], next_stone[a]);
    set(next_stone[a], p);
}

void rebuild()
{
    if (neighbours_size != board_size)
        list_neighbours();
    for (int &name : string_of)
        name = NO_STRING;
    // Scanning in row order, the first stone met of a string is its origin;
    // it names the string.
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const int start = point_index(i, j);
            const int colour = colour_at(start);
            if (colour == EMPTY || string_of[start] != NO_STRING)
                continue;
            string_of[start] = start;
            next_stone[start] = start;
            int size = 1;
            int pending[MAX_POINTS];
            int waiting = 0;
            pending[waiting++] = start;
            while (waiting > 0) {
                const int stone = pending[--waiting];
                for_each_neighbour_index(stone, [&](int n) {
                    if (colour_at(n) != colour || string_of[n] != NO_STRING)
                        return;
                    string_of[n] = start;
                    next_stone[n] = next_stone[start];
                    next_stone[start] = n;
                    size++;
                    pending[waiting++] = n;
                });
            }
            stone_count[start] = size;
            origin_index[start] = start;
            liberty_count[start] = count_liberties(start);
        }
    std::memcpy(described, board, sizeof described);
    described_size = board_size;
}

// Lists the enemy string name met at the neighbour n, unless it is listed.
inline void add_enemy(stone_surroundings &around, int name, int n)
{
    for (int k = 0; k < around.enemy_count; k++)
        if (around.enemy[k] == name) {
            around.enemy_contacts[k]++;
            return;
        }
    const int k = around.enemy_count++;
    around.enemy[k] = name;
    around.enemy_point[k] = n;
    around.enemy_contacts[k] = 1;
}

} // namespace

void compare_with_board()
{
    if (described_size != board_size || std::memcmp(described, board, sizeof described) != 0)
        rebuild();
}

stone_surroundings strings_add_stone(int i, int j, int colour)
{
    const int p = point_index(i, j);
    const own_cells own{taken_in_reading[p] != 0};
    set_colour(p, colour);
    int friends[4];
    int friend_count = 0;
    stone_surroundings around;
    around.empties = 0;
    around.enemy_count = 0;
    for_each_neighbour_index(p, [&](int n) {
        const int c = colour_at(n);
        if (c == EMPTY)
            around.empties++;
        else if (c == colour)
            add_distinct(string_of[n], friends, friend_count);
        else
            add_enemy(around, string_of[n], n);
    });
    around.has_friend = friend_count > 0;
    for (int k = 0; k < around.enemy_count; k++) {
        set(liberty_count[around.enemy[k]], liberty_count[around.enemy[k]] - 1);
    }

    if (friend_count == 0) {
        own.set_cell(string_of[p], p);
        own.set_cell(next_stone[p], p);
        own.set_cell(stone_count[p], 1);
        own.set_cell(origin_index[p], p);
        own.set_cell(liberty_count[p], around.empties);
    } else if (friend_count == 1) {
        // The empty neighbours of p that touch no other stone of the string
        // are its new liberties; p itself is no longer one.
        const int name = friends[0];
        int gained = 0;
        for_each_neighbour_index(p, [&](int n) {
            if (colour_at(n) != EMPTY)
                return;
            gained += !touches_string(n, name);
        });
        own.set_cell(string_of[p], name);
        add_to_ring(name, p, own);
        set(stone_count[name], stone_count[name] + 1);
        if (p < origin_index[name])
            set(origin_index[name], p);
        set(liberty_count[name], liberty_count[name] - 1 + gained);
    } else {
        // The largest string keeps its name; the others' stones take it.
        int name = friends[0];
        for (int k = 1; k < friend_count; k++)
            if (stone_count[friends[k]] > stone_count[name])
                name = friends[k];
        const int libs = liberty_count[name] - 1 + liberties_gained(name, p, friends, friend_count);
        int size = stone_count[name] + 1;
        int origin = origin_index[name] < p ? origin_index[name] : p;
        for (int k = 0; k < friend_count; k++) {
            const int joined = friends[k];
            if (joined == name)
                continue;
            for_each_stone(joined, [&](int stone) { set(string_of[stone], name); });
            join_rings(name, joined);
            size += stone_count[joined];
            if (origin_index[joined] < origin)
                origin = origin_index[joined];
        }
        own.set_cell(string_of[p], name);
        add_to_ring(name, p, own);
        set(stone_count[name], size);
        set(origin_index[name], origin);
        set(liberty_count[name], libs);
    }
    return around;
}

int strings_remove(int i, int j)
{
    const int name = string_of[point_index(i, j)];
    const int colour = board[i][j];
    int removed = 0;
    for_each_stone(name, [&](int stone) {
        const point at = point_at(stone);
        set_colour(stone, EMPTY);
        key_toggle_stone(board_key, at.i, at.j, colour);
        set(string_of[stone], NO_STRING);
        if (stack_depth > 0)
            set(taken_in_reading[stone], 1);
        removed++;
        // The emptied point is a new liberty of each string beside it; the
        // string's own stones still to be removed are not empty yet.
        int gainers[4];
        int gainer_count = 0;
        for_each_neighbour_index(stone, [&](int n) {
            if (colour_at(n) != EMPTY && colour_at(n) != colour)
                add_distinct(string_of[n], gainers, gainer_count);
        });
        for (int k = 0; k < gainer_count; k++) {
            set(liberty_count[gainers[k]], liberty_count[gainers[k]] + 1);
        }
    });
    return removed;
}

namespace {

// The first empty neighbour met along the ring of the string named name, from
// the naming stone, that passes wanted; -1 when there is none.
template <class Wanted> inline int first_liberty_where(int name, Wanted wanted)
{
    int stone = name;
    do {
        const int found = first_neighbour_where(
            stone, [&](auto n) { return colour_at(static_cast<int>(n)) == EMPTY && wanted(n); });
        if (found >= 0)
            return found;
        stone = next_stone[stone];
    } while (stone != name);
    return -1;
}

} // namespace

int some_liberty(int name)
{
    return first_liberty_where(name, [](int) { return true; });
}

int unmarked_liberty(int name, const mark_array &marks)
{
    const unsigned char *marked = &marks.cell[0][0];
    const unsigned char mark = marks.generation;
    return first_liberty_where(name, [&](int n) { return marked[n] != mark; });
}

strings_mark strings_undo_mark() { return {change_count, colour_change_count}; }

void undo_strings(strings_mark mark)
{
    while (change_count > mark.records) {
        const record_change &c = changes[--change_count];
        *c.cell = c.old_value;
    }
    auto *cells = reinterpret_cast<unsigned char *>(board);
    while (colour_change_count > mark.colours) {
        const colour_change &c = colour_changes[--colour_change_count];
        cells[c.point] = static_cast<unsigned char>(c.old_colour);
        if (c.old_colour == EMPTY)
            string_of[c.point] = NO_STRING;
    }
}

} // namespace stonewit
