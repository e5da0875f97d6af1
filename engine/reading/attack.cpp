// Attack of strings with two to four liberties. Each routine first looks at
// the attacker's own strings next to the target that are short of liberties
// (rescuing one may capture the target), then at moves on the target's
// liberties.
#include "board/position_guard.h"
#include "board/strings.h"
#include "board/trace.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"
#include "reading/reading_support.h"

#include <cstdlib>

namespace stonewit {

namespace {

// Whether the attacker's move just played works: the target can still be
// captured and the defence does not save it outright. The code follows from
// the defence's answer (0 gives 1, and the ko codes swap); 0 when it fails.
int attack_works(point target)
{
    // A target that can no longer be captured fails here, without the cost of reading the defence.
    if (attack_string(target.i, target.j) == READ_FAIL)
        return READ_FAIL;
    int defence = defend_string(target.i, target.j);
    if (defence == READ_SUCCESS)
        return READ_FAIL;
    return defence == READ_FAIL ? READ_SUCCESS : swap_ko_code(defence);
}

// The same when only an outright capture counts.
bool captures_outright(point target)
{
    // A defence that gets even a ko makes this false, where attack_works would still return a ko
    // code.
    return attack_string(target.i, target.j) != READ_FAIL &&
           defend_string(target.i, target.j) == READ_FAIL;
}

// A stone of colour at p would have two or more liberties.
bool has_room(point p, int colour) { return approxlib(p.i, p.j, colour, 2) >= 2; }

// Expects a target with two liberties. The stages run in order: rescue of attacker strings in
// atari, the two ataris with their back-filling moves, the cap, and the fills beside a liberty
// closed to the attacker. Ko codes that come from reading the defence are kept in record while
// later stages look for an outright capture, and are returned at the end if none is found.
int read_attack2(int i, int j, point &move)
{
    const point target{i, j};
    const int defender = board[i][j];
    const int attacker = other_colour(defender);
    reading_record record;

    // Rescue of an attacker string in atari next to the target.
    adjacent_string_list neighbours;
    adjacent_strings_with_few_liberties(i, j, 1, neighbours);
    for (int k = 0; k < neighbours.count; k++) {
        if (neighbours.libs[k] != 1)
            continue;
        // Past depth_limit, one attacker string in atari is enough to give up the whole attack.
        // Without such a string the ataris below can still be read at that depth, provided their
        // stones have room.
        if (stack_depth > depth_limit)
            return READ_FAIL;
        const point string{neighbours.row[k], neighbours.col[k]};
        point capture = NO_POINT;
        // This answer is accepted without playing it out here. When the capturing move is itself a
        // ko capture, the code drops from READ_SUCCESS to READ_KO_FIRST.
        if (relative_break_chain(string.i, string.j, &capture.i, &capture.j, i, j) != READ_FAIL) {
            move = capture;
            return is_ko_capture(capture.i, capture.j, attacker) ? READ_KO_FIRST : READ_SUCCESS;
        }
        const point liberty = only_liberty(string.i, string.j);
        // Otherwise the string is extended at its last liberty. The target must then still be
        // capturable and its defence must fail for an immediate success; a ko defence is only
        // recorded, with its code swapped to the attacker's side.
        if (try_move(liberty, attacker, "attack2-A", target)) {
            if (attack_string(i, j) != READ_FAIL) {
                int defence = defend_string(i, j);
                if (defence == READ_FAIL) {
                    pop_move();
                    move = liberty;
                    return READ_SUCCESS;
                }
                if (defence != READ_SUCCESS)
                    record.set(swap_ko_code(defence), liberty);
            }
            pop_move();
        } else if (is_ko_capture(liberty.i, liberty.j, attacker) && stack_depth <= ko_limit) {
            // The ordinary move was refused and the point is a ko capture, so it is played as a ko
            // move. The defence is not read on this path, and the answer is never better than
            // READ_KO_THREAT.
            if (push_ko_move(liberty.i, liberty.j, attacker, "attack2-B")) {
                if (attack_string(i, j) != READ_FAIL)
                    record.set(READ_KO_THREAT, liberty);
                pop_move();
            }
        }
    }

    point a;
    point b;
    liberties_by_space(i, j, a, b);
    trace("considering atari at %m\n", a.i, a.j);

    // The atari at the roomier liberty.
    if (stack_depth <= backfill_limit ||
        (stack_depth <= depth_limit && !has_neighbour_of_colour(a, attacker)) ||
        has_room(a, attacker)) {
        // Up to backfill_limit this atari is tried wherever it falls. Deeper, its stone needs two
        // liberties of its own or, up to depth_limit, no attacker stone beside it. The atari
        // leaves the target one liberty, hence defend1.
        if (try_move(a, attacker, "attack2-C", target)) {
            int defence = defend1(i, j);
            pop_move();
            if (defence == READ_FAIL) {
                trace("%m captures !!\n", a.i, a.j);
                move = a;
                return READ_SUCCESS;
            }
            if (defence != READ_SUCCESS)
                record.set(swap_ko_code(defence), a);
        }
    }

    // Back-filling before that atari when its stone would have one liberty.
    if (stack_depth <= backfill_limit && approxlib(a.i, a.j, attacker, 2) == 1) {
        // found_liberty reads the list left by the latest approxlib call, here the single liberty
        // that an attacker stone at a would have. Another approxlib call in between would make
        // this a different point.
        const point fill = found_liberty(0);
        if (try_move(fill, attacker, "attack2-D", target)) {
            // A working back-fill is stored as a success but not returned yet, so the second atari
            // and the cap are still tried and may supply the move instead.
            if (captures_outright(target))
                record.set(READ_SUCCESS, fill);
            pop_move();
        } else if (is_ko_capture(fill.i, fill.j, attacker) && record.code == READ_FAIL) {
            record.set(READ_KO_THREAT, a);
        }
    }

    // The atari at the other liberty.
    trace("first atari didn't work - try %m\n", b.i, b.j);
    if ((stack_depth <= depth_limit && !has_neighbour_of_colour(b, attacker)) ||
        has_room(b, attacker)) {
        // The second liberty has no exemption up to backfill_limit: its stone must have room or
        // stand apart from attacker stones, as tested above.
        if (try_move(b, attacker, "attack2-E", target)) {
            int defence = defend1(i, j);
            if (defence == READ_FAIL) {
                trace("%m captures !!\n", b.i, b.j);
                pop_move();
                move = b;
                return READ_SUCCESS;
            }
            // The codes swap sides: a defence of READ_KO_FIRST is READ_KO_THREAT for the attacker,
            // and the reverse. The tests on record.code let an answer replace only a weaker one,
            // so a READ_KO_THREAT from the first atari gives way to READ_KO_FIRST here, while a
            // success stored by a back-fill stays.
            if (defence == READ_KO_FIRST && record.code == READ_FAIL)
                record.set(READ_KO_THREAT, b);
            else if (defence == READ_KO_THREAT &&
                     (record.code == READ_FAIL || record.code == READ_KO_THREAT))
                record.set(READ_KO_FIRST, b);
            pop_move();
        } else if (is_ko_capture(b.i, b.j, attacker) && record.code == READ_FAIL) {
            record.set(READ_KO_THREAT, b);
        }
    }

    // Back-filling before the second atari.
    if (stack_depth <= backfill_limit && approxlib(b.i, b.j, attacker, 2) == 1) {
        // As before the first atari, this is the only liberty of a stone at b, taken from the
        // approxlib call in the condition.
        const point fill = found_liberty(0);
        if (try_move(fill, attacker, "attack2-F", target)) {
            if (captures_outright(target))
                record.set(READ_SUCCESS, fill);
            pop_move();
        }
    } else {
        trace("second atari at %m illegal\n", b.i, b.j);
    }

    point cap = NO_POINT;
    // The cap is tried before record is returned, so a cap that works takes precedence over a ko
    // answer or a stored back-fill.
    if (find_cap2(i, j, &cap.i, &cap.j) != READ_FAIL) {
        move = cap;
        return READ_SUCCESS;
    }

    // Filling a liberty of the defender's stone on a liberty the attacker
    // cannot play on, so that the attacker may play there afterwards.
    if (stack_depth <= backfill_limit) {
        // Each of the target's liberties takes the part of x once, the closed point, with the
        // other one as y.
        const struct {
            point x, y;
            const char *label;
        } fills[2] = {{a, b, "attack2-G"}, {b, a, "attack2-H"}};
        for (const auto &f : fills) {
            // An attacker stone at x would have no liberty, and a defender stone there exactly
            // two; the limit of 3 is what tells two from more. The defender's count must come
            // last, because its liberty list is read next.
            if (approxlib(f.x.i, f.x.j, attacker, 1) != 0 ||
                approxlib(f.x.i, f.x.j, defender, 3) != 2)
                continue;
            // Picks the liberty that is not y: from the list y, z or z, y the fill is z. It is
            // copied before has_room runs approxlib again and replaces the list.
            const point fill = found_liberty(0) == f.y ? found_liberty(1) : found_liberty(0);
            if (!has_room(fill, attacker) || !try_move(fill, attacker, f.label, target))
                continue;
            if (attack_string(i, j) != READ_FAIL) {
                int defence = defend_string(i, j);
                if (defence == READ_FAIL) {
                    trace("ALIVE!!\n");
                    pop_move();
                    move = fill;
                    return READ_SUCCESS;
                }
                if (defence != READ_SUCCESS)
                    record.set(swap_ko_code(defence), fill);
            }
            pop_move();
        }
    }

    if (record.code != READ_FAIL) {
        move = record.move;
        return record.code;
    }
    trace("ALIVE!!\n");
    return READ_FAIL;
}

// Expects a target with three liberties. Unlike read_attack2 it keeps no record: the first move
// that gets any code other than READ_FAIL is returned, even a ko, so the order of the tries
// decides between a ko and a later outright capture.
int read_attack3(int i, int j, point &move)
{
    if (stack_depth > depth_limit)
        return READ_FAIL;
    const point target{i, j};
    const int defender = board[i][j];
    const int attacker = other_colour(defender);
    // The liberties of neighbours in atari already tried.
    point_list<MAX_ADJACENT_STRINGS> tried;

    // Strings with two liberties count only up to fourlib_limit.
    adjacent_string_list neighbours;
    adjacent_strings_with_few_liberties(i, j, stack_depth <= fourlib_limit ? 2 : 1, neighbours);
    for (int k = 0; k < neighbours.count; k++) {
        const point string{neighbours.row[k], neighbours.col[k]};
        if (neighbours.libs[k] == 1) {
            const point liberty = only_liberty(string.i, string.j);
            // Two neighbours may share their last liberty, so each is read once. Only liberties
            // with room are added to tried; a cramped one is skipped here but can still be played
            // in the last loop if it is also a liberty of the target.
            if (!tried.contains(liberty) && has_room(liberty, attacker)) {
                tried.add(liberty);
                if (try_move(liberty, attacker, "attack3-A", target)) {
                    int code = attack_works(target);
                    pop_move();
                    if (code != READ_FAIL) {
                        move = liberty;
                        return code;
                    }
                }
            }
            // This is asked even when the extension was skipped. It writes its answer straight
            // into move, so a hit can return at once.
            if (relative_break_chain(string.i, string.j, &move.i, &move.j, i, j) != READ_FAIL)
                return READ_SUCCESS;
        } else if (neighbours.libs[k] == 2 && stack_depth <= fourlib_limit) {
            point save = NO_POINT;
            // A neighbour with two liberties matters only if it can be captured and also saved.
            // The tests must stay in this order, since save is filled in by defend_string and
            // played by try_move.
            if (attack2(string.i, string.j) != READ_FAIL &&
                defend_string(string.i, string.j, &save.i, &save.j) != READ_FAIL &&
                try_move(save, attacker, "attack3-B", target)) {
                int code = attack_works(target);
                pop_move();
                if (code != READ_FAIL) {
                    move = save;
                    return code;
                }
            }
        }
    }

    trace("checking attack on %m with 3 liberties\n", i, j);
    // Called for the liberty list it leaves behind, not for its count; the three points must be
    // copied before the sort or any reading replaces the list.
    approxlib(i, j, defender, 3);
    point libs[3] = {found_liberty(0), found_liberty(1), found_liberty(2)};
    sort_by_liberties(libs[0], libs[1], libs[2], defender);
    const char *labels[3] = {"attack3-C", "attack3-D", "attack3-E"};
    for (int k = 0; k < 3; k++) {
        const point liberty = libs[k];
        // Points already read as extensions of a neighbour in atari are not read again.
        if (tried.contains(liberty) || !try_move(liberty, attacker, labels[k], target))
            continue;
        trace("try attacking at %m ...\n", liberty.i, liberty.j);
        int defence = defend_string(i, j);
        int code = READ_FAIL;
        // The same rule as attack_works with the defence read first, so a full defence saves the
        // second reading.
        if (defence != READ_SUCCESS && attack_string(i, j) != READ_FAIL)
            code = defence == READ_FAIL ? READ_SUCCESS : swap_ko_code(defence);
        pop_move();
        if (code != READ_FAIL) {
            move = liberty;
            return code;
        }
    }
    return READ_FAIL;
}

// Expects a target with four liberties and is stricter than read_attack3: a move must capture
// outright, and one that leads only to ko is dropped. Neighbours with two liberties are not
// considered.
int read_attack4(int i, int j, point &move)
{
    if (stack_depth > depth_limit)
        return READ_FAIL;
    const point target{i, j};
    const int defender = board[i][j];
    const int attacker = other_colour(defender);
    // The liberties of neighbours in atari already tried.
    point_list<MAX_ADJACENT_STRINGS> tried;

    adjacent_string_list neighbours;
    adjacent_strings_with_few_liberties(i, j, 1, neighbours);
    for (int k = 0; k < neighbours.count; k++) {
        if (neighbours.libs[k] != 1)
            continue;
        const point string{neighbours.row[k], neighbours.col[k]};
        const point liberty = only_liberty(string.i, string.j);
        if (!tried.contains(liberty) && has_room(liberty, attacker)) {
            tried.add(liberty);
            if (try_move(liberty, attacker, "attack4-A", target)) {
                bool works = captures_outright(target);
                pop_move();
                if (works) {
                    move = liberty;
                    return READ_SUCCESS;
                }
            }
        }
        if (relative_break_chain(string.i, string.j, &move.i, &move.j, i, j) != READ_FAIL)
            return READ_SUCCESS;
    }

    trace("checking attack on %m with 3 liberties\n", i, j);
    approxlib(i, j, defender, 4);
    const point libs[4] = {found_liberty(0), found_liberty(1), found_liberty(2), found_liberty(3)};
    const char *labels[4] = {"attack4-B", "attack4-C", "attack4-D", "attack4-E"};
    for (int k = 0; k < 4; k++) {
        const point liberty = libs[k];
        if (!try_move(liberty, attacker, labels[k], target))
            continue;
        trace("try attacking at %m ...\n", liberty.i, liberty.j);
        // The played stone must itself be beyond capture, a test that read_attack3 does not make.
        // The count comes first because it is cheap next to the three readings.
        bool works = approxlib(i, j, defender, 3) == 3 && defend_string(i, j) == READ_FAIL &&
                     attack_string(i, j) != READ_FAIL &&
                     attack_string(liberty.i, liberty.j) == READ_FAIL;
        pop_move();
        if (works) {
            move = liberty;
            return READ_SUCCESS;
        }
    }
    return READ_FAIL;
}

} // namespace

// The point is replaced by the origin of its string before the cached reading, so calls on
// different stones of one string ask the same question.
int attack2(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("attack2");
    const point origin = string_origin(i, j);
    trace("attack2(%m)\n", origin.i, origin.j);
    trace("checking attack on %m with 2 liberties\n", origin.i, origin.j);
    return read_cached(ATTACK2_ROUTINE, origin.i, origin.j, move_i, move_j, read_attack2);
}

int attack3(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("attack3");
    return read_cached(ATTACK3_ROUTINE, i, j, move_i, move_j, read_attack3);
}

// Goes around read_cached, so each call reads the position afresh.
int attack4(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("attack4");
    point move = NO_POINT;
    return report(read_attack4(i, j, move), move, move_i, move_j);
}

// Looks for a move beside both liberties of a target that has exactly two, touching diagonally. It
// succeeds only if the defence then fails outright; a ko counts as failure.
int find_cap2(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("find_cap2");
    const int defender = board[i][j];
    // The limit of 4 lets three or more liberties show up and be refused. This must come before
    // ring_liberties, as ring holds only two points, and it also leaves the list that
    // found_liberty reads below.
    if (approxlib(i, j, defender, 4) != 2)
        return READ_FAIL;
    // Whether the liberties touch diagonally, and which of the two points
    // beside both is empty, the string's ring tells as well as the walk; the
    // walk's order is needed only to choose when both are.
    int ring[2];
    ring_liberties(string_of[point_index(i, j)], ring);
    point first = point_at(ring[0]);
    point second = point_at(ring[1]);
    if (std::abs(first.i - second.i) != 1 || std::abs(first.j - second.j) != 1)
        return READ_FAIL;
    if (board[first.i][second.j] == EMPTY && board[second.i][first.j] == EMPTY) {
        first = found_liberty(0);
        second = found_liberty(1);
    }
    // With liberties (3, 4) and (4, 5) the points beside both are (3, 5) and (4, 4). The first is
    // taken if empty, else the second. When both are empty the walk's order decides: starting from
    // (4, 5), the cap is (4, 4).
    point cap{first.i, second.j};
    if (board[cap.i][cap.j] != EMPTY) {
        cap = {second.i, first.j};
        if (board[cap.i][cap.j] != EMPTY)
            return READ_FAIL;
    }
    trace("trying to capture %m with capping move at %m\n", i, j, cap.i, cap.j);
    if (!try_move(cap, other_colour(defender), "find_cap2", point{i, j}))
        return READ_FAIL;
    // The cap fills neither liberty, so the target still has two and defend2 is the routine to
    // ask.
    int defence = defend2(i, j);
    pop_move();
    if (defence == READ_FAIL) {
        trace("cap succeeded!\n");
        return report(READ_SUCCESS, cap, move_i, move_j);
    }
    trace("cap failed!\n");
    return READ_FAIL;
}

} // namespace stonewit
