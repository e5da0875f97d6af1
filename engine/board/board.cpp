#include "board/board.h"

#include "analysis/moyo.h"
#include "board/fatal.h"
#include "board/key_updates.h"
#include "board/strings.h"
#include "board/trace.h"
#include "reading/depth_limits.h"

#include <cstring>

namespace stonewit {

unsigned char board[MAX_BOARD][MAX_BOARD];
int board_size = 19;
point ko_point = NO_POINT;
int captured_black = 0;
int captured_white = 0;
position_key board_key;

int stack_depth = 0;
int node_count = 0;
int colours_played = 0;

int found_lib_count = 0;

mark_array liberty_marks{{}, 255};

namespace {

point found_libs[MAX_POINTS];
int stones_found = 0;

// A walk whose counts approxlib took from the string records, to be run when
// its liberties (or, when its limit would have cut it short, the stones it
// passed) are asked for; the position must not have changed by then. Asked
// for the first liberty only, the start's empty neighbours may be all that is
// listed.
struct deferred_walk {
    // Liberties still to list, or stones still to count.
    bool pending;
    bool stones_known;
    // found_libs[0 .. listed) are the walk's.
    int listed;
    int start;
    int colour;
    unsigned position;
};
deferred_walk deferred{false, false, 0, 0, 0, 0};
// Counts the changes of the position, so that a deferred walk can tell that
// it is still the position it was asked about.
unsigned position_changes = 0;

inline void position_changing() { position_changes++; }

// What a trial move saves: what pop_move must put back besides the board and
// the string records, which the change log restores.
struct saved_state {
    point ko_point;
    position_key key;
    int captured_black;
    int captured_white;
    strings_mark changes_begin;
};

saved_state move_stack[MAX_STACK_DEPTH];

void save_state()
{
    position_changing();
    follow_board();
    saved_state &s = move_stack[stack_depth++];
    s.ko_point = ko_point;
    s.key = board_key;
    s.captured_black = captured_black;
    s.captured_white = captured_white;
    s.changes_begin = strings_undo_mark();
}

void restore_state()
{
    position_changing();
    const saved_state &s = move_stack[--stack_depth];
    ko_point = s.ko_point;
    board_key = s.key;
    captured_black = s.captured_black;
    captured_white = s.captured_white;
    undo_strings(s.changes_begin);
}

// The ko rule refuses the recapture on the ko point: the point above it (or,
// on the top row, below it) holds a stone of the capturer, not of the mover.
bool violates_ko(int i, int j, int colour)
{
    if (i != ko_point.i || j != ko_point.j)
        return false;
    int look = (i == 0) ? 1 : i - 1;
    return board[look][j] != colour;
}

} // namespace

int next_generation(mark_array &marks)
{
    if (++marks.generation == 0) {
        std::memset(marks.cell, 0, sizeof marks.cell);
        marks.generation = 1;
    }
    return marks.generation;
}

void clear_board()
{
    position_changing();
    std::memset(board, EMPTY, sizeof board);
    ko_point = NO_POINT;
    compute_position_key(board_key);
    apply_depth_settings();
    reset_moyo();
}

int place_stone(int i, int j, int colour)
{
    ko_point = NO_POINT;
    key_clear_ko(board_key);
    if (i >= board_size && j >= board_size)
        return -1;
    if (stack_depth == 0)
        colours_played |= colour;

    position_changing();
    follow_board();
    const stone_surroundings around = strings_add_stone(i, j, colour);
    key_toggle_stone(board_key, i, j, colour);
    trace_at(4, "Update board : %m = %d\n", i, j, colour);

    // The enemy strings left without liberties are taken; the points of each
    // are empty neighbours now.
    int result = around.empties;
    int captured = 0;
    int taken_point = -1;
    for (int k = 0; k < around.enemy_count; k++) {
        const point at = point_at(around.enemy_point[k]);
        trace_at(2, "Checking %m for capture\n", at.i, at.j);
        if (liberty_count[around.enemy[k]] > 0)
            continue;
        const int removed = take_off_string(at.i, at.j);
        captured += removed;
        result += removed + around.enemy_contacts[k] - 1;
        taken_point = around.enemy_point[k];
    }

    // One stone taken by a lone stone with no other empty neighbour: the
    // taken stone's point is a ko.
    if (captured == 1 && around.empties == 0 && !around.has_friend) {
        ko_point = point_at(taken_point);
        key_set_ko(board_key, ko_point.i, ko_point.j);
    }
    return result;
}

bool is_legal_move(int i, int j, int colour)
{
    if (is_pass(i, j))
        return true;
    // A point off the board is no move; callers pass taps and typed input here.
    if (!on_board(i, j) || board[i][j] != EMPTY)
        return false;
    if (violates_ko(i, j, colour)) {
        trace("%m would violate the ko rule\n", i, j);
        return false;
    }
    if (stack_depth >= MAX_STACK_DEPTH)
        return false;
    save_state();
    place_stone(i, j, colour);
    int libs = approxlib(i, j, colour, 1);
    restore_state();
    if (libs == 0) {
        trace("%m would be suicide\n", i, j);
        return false;
    }
    return true;
}

bool push_move(int i, int j, int colour, const char *label, int ti, int tj)
{
    (void)label;
    (void)ti;
    (void)tj;
    if (!is_pass(i, j) && board[i][j] != EMPTY)
        return false;
    if (violates_ko(i, j, colour)) {
        trace("%m would violate the ko rule\n", i, j);
        return false;
    }
    if (stack_depth >= MAX_STACK_DEPTH)
        return false;
    save_state();
    node_count++;
    if (place_stone(i, j, colour) == 0 && approxlib(i, j, colour, 1) == 0) {
        trace("%m would be suicide\n", i, j);
        restore_state();
        return false;
    }
    return true;
}

bool push_ko_move(int i, int j, int colour, const char *label)
{
    (void)label;
    if (board[i][j] != EMPTY)
        return false;
    if (stack_depth >= MAX_STACK_DEPTH)
        return false;
    save_state();
    node_count++;
    if (place_stone(i, j, colour) == 0)
        fatal_error(EXIT_BROKEN_PRECONDITION, "push_ko_move: the ko capture captured nothing");
    return true;
}

void pop_move() { restore_state(); }

int take_off_string(int i, int j)
{
    position_changing();
    follow_board();
    const int colour = board[i][j];
    const int count = strings_remove(i, j);
    if (colour == WHITE)
        captured_white += count;
    else
        captured_black += count;
    return count;
}

int walk_string(int i, int j, int c, mark_array &marks, int limit, int generation)
{
    // The cells as one array, row by row (i * MAX_BOARD + j).
    const auto mark = static_cast<unsigned char>(generation);
    unsigned char *marked = &marks.cell[0][0];
    const unsigned char *colours = reinterpret_cast<const unsigned char *>(board);
    // Every stone is marked as it is queued, so the queue holds each once.
    static int pending_stones[MAX_POINTS];
    int pending = 0;

    const int start = point_index(i, j);
    marked[start] = mark;
    pending_stones[pending++] = start;
    stones_found = 0;
    found_lib_count = 0;
    deferred.pending = false;

    // Looks at one neighbour: records a liberty (true when the limit is
    // reached) or marks and queues a stone of the string. The colour comes
    // first: a stone of the other colour needs no look at the marks.
    auto visit = [&](int q) {
        const unsigned char here = colours[q];
        if (here == EMPTY) {
            if (marked[q] == mark)
                return false;
            marked[q] = mark;
            found_libs[found_lib_count] = point_at(q);
            return ++found_lib_count == limit;
        }
        if (here == c && marked[q] != mark) {
            marked[q] = mark;
            pending_stones[pending++] = q;
        }
        return false;
    };

    const int last = board_size - 1;
    while (pending > 0) {
        int q = pending_stones[--pending];
        const int r = point_at(q).i;
        int col = point_at(q).j;
        stones_found++;
        if (col > 0 && visit(q - 1))
            return found_lib_count;
        for (;;) {
            if (r > 0 && visit(q - MAX_BOARD))
                return found_lib_count;
            if (r < last && visit(q + MAX_BOARD))
                return found_lib_count;
            if (col == last)
                break;
            const unsigned char east = colours[q + 1];
            if (east == EMPTY) {
                if (visit(q + 1))
                    return found_lib_count;
                break;
            }
            if (east != c || marked[q + 1] == mark)
                break;
            marked[q + 1] = mark;
            q++;
            col++;
            stones_found++;
        }
    }
    return found_lib_count;
}

namespace {

// A walk with the liberty marks of approxlib.
int walk_now(int i, int j, int colour, int limit)
{
    return walk_string(i, j, colour, liberty_marks, limit, next_generation(liberty_marks));
}

inline bool whole_walk(int libs, int limit) { return limit <= 0 || libs < limit; }

// Lists the empty neighbours of p into found_libs, as many as there are up to
// at most, in the order a walk from p meets them: west, north, south, east. A
// walk meets them all before any other liberty. Returns how many p has.
int list_empty_neighbours(int p, int at_most)
{
    const point at = point_at(p);
    const int last = board_size - 1;
    int count = 0;
    auto look = [&](int q) {
        if (colour_at_index(q) == EMPTY) {
            if (count < at_most)
                found_libs[count] = point_at(q);
            count++;
        }
    };
    if (at.j > 0)
        look(p - 1);
    if (at.i > 0)
        look(p - MAX_BOARD);
    if (at.i < last)
        look(p + MAX_BOARD);
    if (at.j < last)
        look(p + 1);
    return count;
}

// What is asked of a deferred walk: its first liberty, all its liberties, or
// its stones (with all its liberties).
enum class wanted { first_liberty, liberties, stones };

// The part of list_deferred past the start's neighbours. When all but one of
// the liberties are listed and they are all the liberties of the string at
// the start, the last is the one along its ring not listed yet. Else the walk
// goes to the last liberty counted, which counts the stones too. (Walking
// only to the first liberty when that alone is asked, or to the last but one
// and taking the last from the ring, costs more: the rest is mostly asked for
// too, and the walk's last steps cost less than a search along the ring.)
[[gnu::noinline]] void walk_deferred(wanted what, int listed)
{
    const int count = found_lib_count;
    const int start = deferred.start;
    if (what != wanted::stones && listed == count - 1 &&
        colour_at_index(start) == deferred.colour && liberty_count[string_of[start]] == count) {
        const auto mark = static_cast<unsigned char>(next_generation(liberty_marks));
        for (int k = 0; k < listed; k++)
            liberty_marks.cell[found_libs[k].i][found_libs[k].j] = mark;
        found_libs[listed] = point_at(unmarked_liberty(string_of[start], liberty_marks));
        deferred.pending = !deferred.stones_known;
        deferred.listed = count;
        return;
    }
    // The walk stops at the last liberty, as the limit stopped it; stones
    // the records counted stand.
    const bool stones_known = deferred.stones_known;
    const int stones = stones_found;
    const point at = point_at(start);
    walk_now(at.i, at.j, deferred.colour, count);
    found_lib_count = count;
    if (stones_known)
        stones_found = stones;
    deferred.pending = false;
    deferred.stones_known = true;
    deferred.listed = count;
}

// Lists what is asked of the deferred walk. Its start's empty neighbours are
// the first liberties it meets, so as many of the liberties as they hold need
// no walk, and when they hold all of them, the walk passed one stone.
void list_deferred(wanted what)
{
    if (deferred.position != position_changes) {
#ifdef STONEWIT_CHECKS
        fatal_error(EXIT_BROKEN_PRECONDITION,
                    "the position changed since the liberties were counted");
#endif
        return;
    }
    int listed = deferred.listed;
    if (listed == 0) {
        const int count = found_lib_count;
        const int empties = list_empty_neighbours(deferred.start, count);
        if (empties >= count) {
            if (!deferred.stones_known)
                stones_found = 1;
            deferred.stones_known = true;
            deferred.pending = false;
            return;
        }
        if (empties > 0 && what == wanted::first_liberty) {
            deferred.listed = empties;
            return;
        }
        listed = empties;
    }
    walk_deferred(what, listed);
}

// The liberties of a stone of colour at the empty point (i, j) with the
// string it would join, when it joins at most one: the string's liberties
// but this one, and the empty neighbours that touch no stone of it. Counts
// its stones into stones; -1 when it would join two strings or more.
int liberties_as_stone(int i, int j, int colour, int &stones)
{
    int joined = -1;
    int empty[4];
    int empties = 0;
    const bool joins_two = first_neighbour_where(point_index(i, j), [&](auto n) {
        const int here = colour_at_index(n);
        if (here == EMPTY) {
            empty[empties++] = static_cast<int>(n);
        } else if (here == colour) {
            if (joined >= 0 && string_of[n] != joined)
                return true;
            joined = string_of[n];
        }
        return false;
    }) >= 0;
    if (joins_two)
        return -1;
    if (joined < 0) {
        stones = 1;
        return empties;
    }
    // An empty neighbour is a new liberty unless it touches the string
    // (only stones carry a string's name).
    int libs = liberty_count[joined] - 1;
    for (int k = 0; k < empties; k++)
        libs += first_neighbour_where(empty[k], [&](auto m) { return string_of[m] == joined; }) < 0;
    stones = stone_count[joined] + 1;
    return libs;
}

// Whether one of the strings of colour beside the empty point p has more than
// limit liberties, so that a stone there has limit liberties at least.
bool beside_string_with_more(int p, int colour, int limit)
{
    return first_neighbour_where(p, [&](auto n) {
               return colour_at_index(static_cast<int>(n)) == colour &&
                      liberty_count[string_of[n]] > limit;
           }) >= 0;
}

// Takes the counts of the walk from (i, j) from the records, deferring the
// walk itself until its liberties or its stones are asked for; returns what
// the walk would.
inline int defer_walk(int i, int j, int colour, int limit, int libs, int stones)
{
    const bool whole = whole_walk(libs, limit);
    const int n = whole ? libs : limit;
    found_lib_count = n;
    stones_found = stones;
    deferred = {true, whole || stones == 1, 0, point_index(i, j), colour, position_changes};
    trace_at(2, "approxlib(%m,%d) returns %d\n", i, j, limit, n);
    return n;
}

// approxlib through a walk, for a start the records cannot answer.
[[gnu::noinline]] int approxlib_by_walk(int i, int j, int colour, int limit)
{
    const int n = walk_now(i, j, colour, limit);
    trace_at(2, "approxlib(%m,%d) returns %d\n", i, j, limit, n);
    return n;
}

// approxlib at an empty point: from the records when a stone there would
// join at most one string of colour, or more when one of them reaches the
// limit alone (a stone that joins none is the first and only stone the walk
// passes, however soon the limit stops it); else through a walk. This and
// the walk are kept out of line, so that approxlib saves no registers for a
// string of colour, the commonest start.
[[gnu::noinline]] int approxlib_at_empty_point(int i, int j, int colour, int limit)
{
    int stones = 0;
    int libs = liberties_as_stone(i, j, colour, stones);
    // Joining two strings or more, the walk stops at its limit when one of
    // them has that many liberties besides this point.
    if (libs < 0 && limit > 0 && beside_string_with_more(point_index(i, j), colour, limit))
        libs = limit;
    if (libs >= 0)
        return defer_walk(i, j, colour, limit, libs, stones);
    return approxlib_by_walk(i, j, colour, limit);
}

// approxlib once the records describe the board: a string of colour at
// (i, j) has its counts there.
inline int approxlib_from_records(int i, int j, int colour, int limit)
{
    const int p = point_index(i, j);
    const int here = colour_at_index(p);
    if (here == colour) {
        const int name = string_of[p];
        return defer_walk(i, j, colour, limit, liberty_count[name], stone_count[name]);
    }
    if (here == EMPTY)
        return approxlib_at_empty_point(i, j, colour, limit);
    return approxlib_by_walk(i, j, colour, limit);
}

// approxlib outside reading, where the records are compared with the board
// first; kept out of line, so that approxlib inside reading saves no
// registers for the comparison.
[[gnu::noinline]] int approxlib_outside_reading(int i, int j, int colour, int limit)
{
    follow_board();
    return approxlib_from_records(i, j, colour, limit);
}

} // namespace

int approxlib(int i, int j, int colour, int limit)
{
    if (stack_depth == 0)
        return approxlib_outside_reading(i, j, colour, limit);
    return approxlib_from_records(i, j, colour, limit);
}

point found_liberty(int n)
{
    if (deferred.pending && n >= deferred.listed)
        list_deferred(n > 0 ? wanted::liberties : wanted::first_liberty);
    return found_libs[n];
}

int found_stones()
{
    if (deferred.pending && !deferred.stones_known)
        list_deferred(wanted::stones);
    return stones_found;
}

void note_found_stones(int count)
{
    deferred.pending = false;
    stones_found = count;
}

} // namespace stonewit
