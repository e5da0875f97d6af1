// Chain breaking: saving (or, for the attacker, capturing) a string by
// fighting the enemy strings that surround it.
#include "board/position_guard.h"
#include "board/strings.h"
#include "board/trace.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"
#include "reading/reading_support.h"

namespace stonewit {

namespace {

// Stones of the walked string, and the listed enemy strings by their names;
// a new walk takes a new number for each.
unsigned walked[MAX_POINTS];
unsigned listed[MAX_POINTS];
unsigned walk_number = 0;

// A stone is queued at most once by each of its neighbours as they are
// walked, so the queue never holds more than this.
constexpr int WALK_CAPACITY = 4 * MAX_POINTS + 1;
int walk_pending[WALK_CAPACITY];

// Appends the enemy string named name to the list, named by its stone at n.
inline void add_entry(adjacent_string_list &list, int n, int name)
{
    const point p = point_at(n);
    list.row[list.count] = p.i;
    list.col[list.count] = p.j;
    list.size[list.count] = stone_count[name];
    list.libs[list.count] = liberty_count[name];
    list.count++;
}

// Walks the string through the stone start, of colour own, depth first and
// lists the enemy strings beside it that have at most max_libs liberties, in
// the order the walk first meets them, each named by the first of its stones
// met. There are at most wanted of them: the walk stops once it has them.
void walk_adjacent_strings(int start, int own, int max_libs, int wanted, adjacent_string_list &list)
{
    const int enemy = other_colour(own);
    if (++walk_number == 0) {
        for (int k = 0; k < MAX_POINTS; k++)
            walked[k] = listed[k] = 0;
        walk_number = 1;
    }
    const unsigned mark = walk_number;
    // The board's cells as one array, read at the wide neighbour indices.
    const unsigned char *colours = &board[0][0];

    int pending = 0;
    walk_pending[pending++] = start;
    while (pending > 0) {
        const int stone = walk_pending[--pending];
        if (walked[stone] == mark)
            continue;
        walked[stone] = mark;
        for_each_neighbour_index(stone, [&](auto n) {
            const int colour = colours[n];
            if (colour == enemy) {
                const int name = string_of[n];
                if (listed[name] == mark || liberty_count[name] > max_libs)
                    return;
                listed[name] = mark;
                add_entry(list, n, name);
            } else if (colour == own && walked[n] != mark) {
                walk_pending[pending++] = n;
            }
        });
        if (list.count == wanted)
            return;
    }
}

// The liberty limit for a list that is traced whole: no limit while the
// trace is on, so that it shows every neighbour.
int traced_whole(int max_libs) { return (trace_mask & TRACE_GENERAL) ? ALL_LIBERTIES : max_libs; }

} // namespace

void adjacent_strings(int i, int j, adjacent_string_list &list)
{
    list.count = 0;
    const int own = board[i][j];
    if (own == EMPTY)
        return;
    follow_board();
    walk_adjacent_strings(point_index(i, j), own, ALL_LIBERTIES, MAX_ADJACENT_STRINGS, list);
}

void adjacent_strings_with_few_liberties(int i, int j, int max_libs, adjacent_string_list &list)
{
    list.count = 0;
    const int own = board[i][j];
    if (own == EMPTY)
        return;
    follow_board();
    const int enemy = other_colour(own);
    // The board's cells as one array, read at the wide neighbour indices.
    const unsigned char *colours = &board[0][0];
    auto is_short = [&](auto n) {
        return colours[n] == enemy && liberty_count[string_of[n]] <= max_libs;
    };

    // Around the ring from the naming stone to the first stone beside an enemy
    // string short of liberties; most strings have none, and their list is
    // empty.
    const int name = string_of[point_index(i, j)];
    int stone = name;
    int contact;
    while ((contact = first_neighbour_where(stone, is_short)) < 0) {
        stone = next_stone[stone];
        if (stone == name)
            return;
    }

    // On from there: whether that enemy string is the only one, and whether
    // it touches this string at that one stone of its own.
    const int first = string_of[contact];
    bool single = true;
    bool one_contact = true;
    do {
        for_each_neighbour_index(stone, [&](auto n) {
            if (!is_short(n))
                return;
            if (string_of[n] != first)
                single = false;
            else if (n != contact)
                one_contact = false;
        });
        stone = next_stone[stone];
    } while (single && stone != name);
    if (single && one_contact) {
        // The walk can meet that string only at this stone, which names it.
        add_entry(list, contact, first);
        return;
    }
    walk_adjacent_strings(point_index(i, j), own, max_libs, single ? 1 : MAX_ADJACENT_STRINGS,
                          list);
}

int break_chain(int i, int j, int *move_i, int *move_j, int *captured_i, int *captured_j)
{
    position_guard guard("break_chain");
    const point target{i, j};
    const int defender = board[i][j];
    trace("in break_chain at %m\n", i, j);
    adjacent_string_list neighbours;
    adjacent_strings_with_few_liberties(i, j, traced_whole(1), neighbours);
    trace("chain surrounding %m (liberties): ", i, j);
    for (int k = 0; k < neighbours.count; k++)
        trace("%o%m(%d) ", neighbours.row[k], neighbours.col[k], neighbours.libs[k]);
    trace("%o\n");

    reading_record record;
    point captured = NO_POINT;
    for (int k = 0; k < neighbours.count; k++) {
        const point string{neighbours.row[k], neighbours.col[k]};
        if (neighbours.libs[k] != 1)
            continue;
        const point liberty = only_liberty(string.i, string.j);
        if (try_move(liberty, defender, "break_chain-A", target)) {
            int attack = attack_string(i, j);
            if (attack == READ_SUCCESS) {
                pop_move();
                continue;
            }
            trace("%m found to defend %m by attacking %m\n", liberty.i, liberty.j, i, j, string.i,
                  string.j);
            if (attack == READ_FAIL && attack_string(liberty.i, liberty.j) == READ_FAIL) {
                pop_move();
                if (captured_i != nullptr)
                    *captured_i = string.i;
                if (captured_j != nullptr)
                    *captured_j = string.j;
                return report(READ_SUCCESS, liberty, move_i, move_j);
            }
            record.set(attack == READ_FAIL ? READ_SUCCESS : swap_ko_code(attack), liberty);
            captured = string;
            pop_move();
        } else if (stack_depth <= ko_limit && record.code == READ_FAIL &&
                   is_ko_capture(liberty.i, liberty.j, defender)) {
            if (push_ko_move(liberty.i, liberty.j, defender, "break_chain-B")) {
                // The ko capture saves the string, at the price of a ko
                // threat, unless the string can still be captured outright.
                if (attack_string(i, j) != READ_SUCCESS) {
                    record.set(READ_KO_THREAT, liberty);
                    captured = string;
                }
                pop_move();
            }
        }
    }
    if (record.code != READ_FAIL) {
        if (captured_i != nullptr)
            *captured_i = captured.i;
        if (captured_j != nullptr)
            *captured_j = captured.j;
    }
    return report(record.code, record.move, move_i, move_j);
}

int break_chain2(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("break_chain2");
    const point target{i, j};
    const int defender = board[i][j];
    const int attacker = other_colour(defender);
    trace("in break_chain2 at %m\n", i, j);
    trace("chain around %m (liberties): ", i, j);

    // Candidates: the liberties of the enemy strings with two liberties and
    // the enemy's own chain-breaking moves for them, each listed once.
    point_list<MAX_POINTS> candidates;
    auto add_candidate = [&](point p) {
        if (!candidates.contains(p))
            candidates.add(p);
    };

    adjacent_string_list neighbours;
    adjacent_strings_with_few_liberties(i, j, traced_whole(2), neighbours);
    for (int k = 0; k < neighbours.count; k++) {
        const point string{neighbours.row[k], neighbours.col[k]};
        if (neighbours.libs[k] == 2) {
            point first;
            point second;
            liberties_by_space(string.i, string.j, first, second);
            add_candidate(first);
            add_candidate(second);
            point save = NO_POINT;
            if (stack_depth <= fourlib_limit &&
                break_chain(string.i, string.j, &save.i, &save.j) != READ_FAIL)
                add_candidate(save);
        }
        trace("%o%m(%d) ", string.i, string.j, neighbours.libs[k]);
    }
    trace("%o\n");
    if (candidates.count == 0)
        return READ_FAIL;

    reading_record record;
    for (int c = 0; c < candidates.count; c++) {
        const point move = candidates.at[c];
        const int libs = approxlib(move.i, move.j, defender, 2);
        if (libs >= 2) {
            if (!try_move(move, defender, "break_chain2-A", target))
                continue;
            int attack = attack_string(i, j);
            pop_move();
            if (attack == READ_FAIL)
                return report(READ_SUCCESS, move, move_i, move_j);
            if (attack != READ_SUCCESS)
                record.set(swap_ko_code(attack), move);
        } else if (libs == 1 && stack_depth <= backfill_limit) {
            // A sacrifice: the defender's stone in atari, taken at once.
            const point take = found_liberty(0);
            if (!try_move(move, defender, "break_chain2-B", target))
                continue;
            if (try_move(take, attacker, "break_chain2-C", target)) {
                if (board[i][j] != EMPTY) {
                    int defence = defend_string(i, j);
                    if (defence == READ_SUCCESS) {
                        pop_move();
                        pop_move();
                        return report(READ_SUCCESS, move, move_i, move_j);
                    }
                    if (defence == READ_KO_FIRST)
                        record.set(READ_KO_FIRST, move);
                    else if (defence == READ_KO_THREAT && record.code == READ_FAIL)
                        record.set(READ_KO_THREAT, move);
                }
                bool taker_in_atari = approxlib(take.i, take.j, attacker, 2) == 1;
                pop_move();
                if (taker_in_atari) {
                    int attack = attack_string(i, j);
                    if (attack == READ_FAIL) {
                        pop_move();
                        return report(READ_SUCCESS, move, move_i, move_j);
                    }
                    if (attack != READ_SUCCESS)
                        record.set(swap_ko_code(attack), move);
                }
            }
            pop_move();
        }
    }
    return report(record.code, record.move, move_i, move_j);
}

int relative_break_chain(int ki, int kj, int *move_i, int *move_j, int ti, int tj)
{
    if (stack_depth > depth_limit)
        return READ_FAIL;
    position_guard guard("relative_break_chain");
    trace("in relative_break_chain at %m (%m)\n", ki, kj, ti, tj);
    const int attacker = board[ki][kj];
    const point target{ti, tj};
    adjacent_string_list neighbours;
    adjacent_strings_with_few_liberties(ki, kj, 1, neighbours);
    for (int k = 0; k < neighbours.count; k++) {
        const point string{neighbours.row[k], neighbours.col[k]};
        if (neighbours.libs[k] != 1)
            continue;
        const point liberty = only_liberty(string.i, string.j);
        if (!try_move(liberty, attacker, "relative_break_chain", target))
            continue;
        bool works = attack_string(ti, tj) != READ_FAIL && defend_string(ti, tj) == READ_FAIL;
        pop_move();
        if (works) {
            trace("%m found to attack %m by defending %m\n", liberty.i, liberty.j, ti, tj, ki, kj);
            return report(READ_SUCCESS, liberty, move_i, move_j);
        }
    }
    return READ_FAIL;
}

} // namespace stonewit
