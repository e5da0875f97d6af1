// Defence of strings with one to four liberties. Each routine tries a fixed
// list of candidate kinds; the first that works outright is returned, one
// that works only through a ko is kept as the fall-back.
#include "board/fatal.h"
#include "board/position_guard.h"
#include "board/trace.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"
#include "reading/reading_support.h"

namespace stonewit {

namespace {

// A string in atari: capture a neighbour in atari, else extend on the liberty.
int read_defend1(int i, int j, point &move)
{
    const point target{i, j};
    const int defender = board[i][j];
    reading_record fallback;

    point capture = NO_POINT;
    int code = break_chain(i, j, &capture.i, &capture.j);
    if (code == READ_SUCCESS) {
        move = capture;
        return READ_SUCCESS;
    }
    if (code != READ_FAIL)
        fallback.set(code, capture);

    // The recount is needed because break_chain runs its own liberty counts, and found_liberty
    // reports on the latest one.
    approxlib(i, j, defender, 1);
    const point liberty = found_liberty(0);
    trace("extending to %m.\n", liberty.i, liberty.j);
    // A refused try_move leaves no stone on the board, so this exit alone returns without
    // pop_move; every later one has to take the extension back.
    if (!try_move(liberty, defender, "defend1-A", target)) {
        trace("Cannot extend : die in ladder\n");
        move = fallback.move;
        return fallback.code;
    }

    // The extension failed: take it back and answer with the ko fall-back, if any.
    auto saved_by_ko_or_dead = [&](const char *death) {
        // The pop happens in here, so a caller returns the result directly and must not pop as
        // well.
        pop_move();
        if (fallback.code != READ_FAIL) {
            trace("saved by ko at %m\n", fallback.move.i, fallback.move.j);
            move = fallback.move;
            return fallback.code;
        }
        trace(death);
        return READ_FAIL;
    };

    // Counting to 5 separates the cases below: 1 or less is lost, 2 to 4 go to the matching attack
    // routine, and 5 or more count as alive without reading.
    int libs = approxlib(i, j, defender, 5);
    if (libs <= 1)
        return saved_by_ko_or_dead("still atari : it dies!\n");
    if (libs == 2) {
        int attack = attack2(i, j);
        if (attack == READ_SUCCESS) {
            pop_move();
            if (fallback.code == READ_FAIL)
                trace("DEAD!\n");
            move = fallback.move;
            return fallback.code;
        }
        trace(attack == READ_FAIL ? "ALIVE at %m!\n" : "START KO FIGHT at %m!\n", liberty.i,
              liberty.j);
        pop_move();
        move = liberty;
        // A ko found after the extension is returned in place of any ko that break_chain found.
        // The attack's code is from the attacker's side, so swap_ko_code turns it into the
        // defender's.
        return attack == READ_FAIL ? READ_SUCCESS : swap_ko_code(attack);
    }

    // Starting from READ_FAIL makes an unread position count as alive. With the default limits, a
    // string that reaches four liberties at stack_depth 5 is past fourlib_limit (4), so attack4 is
    // not asked and the extension is accepted.
    int attack = READ_FAIL;
    if (libs == 3 && stack_depth <= depth_limit)
        attack = attack3(i, j);
    else if (libs == 4 && stack_depth <= fourlib_limit)
        attack = attack4(i, j);
    // With three or four liberties an attack that works only by ko also rejects the extension,
    // unlike the two-liberty case above, which reports it as a ko.
    if (attack != READ_FAIL)
        return saved_by_ko_or_dead("it dies!\n");
    trace("it lives at %m!\n", liberty.i, liberty.j);
    pop_move();
    move = liberty;
    return READ_SUCCESS;
}

// How well an extension of the string at target worked: its liberties, or 0
// when the attack on that many liberties still captures it.
int rescue_score(point target, int defender)
{
    // The caller must have the extension on the board and take it back afterwards. A ko result for
    // the attacker scores 0 just as a plain capture does. A string left with one liberty scores 1,
    // which is below the 2 that read_defend2 asks for.
    int libs = approxlib(target.i, target.j, defender, 5);
    if (libs == 2 && attack2(target.i, target.j) != READ_FAIL)
        return 0;
    if (libs == 3 && stack_depth <= depth_limit && attack3(target.i, target.j) != READ_FAIL)
        return 0;
    if (libs == 4 && stack_depth <= fourlib_limit && attack4(target.i, target.j) != READ_FAIL)
        return 0;
    return libs;
}

// Back-filling for a two-liberty string: when the attacker cannot play on the
// liberty x and the defender's stone there would have just two liberties,
// the defender first fills the one of them that is not the other liberty y.
// Answers 1 with the move, or records a ko result.
bool back_fill(point target, point x, point y, reading_record &fallback, point &move)
{
    const int defender = board[target.i][target.j];
    const int attacker = other_colour(defender);
    // The order of the two counts matters: the defender's must come last, because found_liberty
    // below reads the two liberties it found.
    if (approxlib(x.i, x.j, attacker, 1) != 0 || approxlib(x.i, x.j, defender, 3) != 2)
        return false;
    // If the stone at x would have the liberties y and z, z is chosen whichever of them was found
    // first.
    point fill = found_liberty(0) == y ? found_liberty(1) : found_liberty(0);
    if (!try_move(fill, defender, "defend2-C", target))
        return false;
    int attack = attack_string(target.i, target.j);
    if (attack == READ_FAIL) {
        trace("ALIVE!!\n");
        pop_move();
        move = fill;
        return true;
    }
    if (attack != READ_SUCCESS)
        fallback.set(swap_ko_code(attack), fill);
    pop_move();
    return false;
}

// Rescues a string with two liberties by trying, in order, the capture of a neighbour, an
// extension to each liberty, break_chain2, special_rescue2 and back_fill. Each trial is popped
// before the next begins, so the order decides which of several working moves is returned.
int read_defend2(int i, int j, point &move)
{
    const point target{i, j};
    const int defender = board[i][j];
    trace("trying to rescue %m\n", i, j);
    reading_record fallback;

    point capture = NO_POINT;
    int code = break_chain(i, j, &capture.i, &capture.j);
    if (code == READ_SUCCESS) {
        move = capture;
        return READ_SUCCESS;
    }
    // Only READ_KO_FIRST is kept here, while read_defend1 keeps any ko result.
    if (code == READ_KO_FIRST)
        fallback.set(READ_KO_FIRST, capture);

    point a;
    point b;
    liberties_by_space(i, j, a, b);

    trace("trying extension to %m\n", a.i, a.j);
    int score_a = 0;
    if (!try_move(a, defender, "defend2-A", target)) {
        trace("%m isn't a legal move!\n", a.i, a.j);
    } else {
        score_a = rescue_score(target, defender);
        pop_move();
        // The score was taken with the stone still in place; popping before this test leaves the
        // board as it was on entry on both paths. The first liberty is accepted at 2 or more
        // without comparing it with the second.
        if (score_a >= 2) {
            trace("%m rescues\n", a.i, a.j);
            move = a;
            return READ_SUCCESS;
        }
        trace("%m does not rescue. Is other move better?\n", a.i, a.j);
    }

    trace("trying extension to %m\n", b.i, b.j);
    if (try_move(b, defender, "defend2-B", target)) {
        int score_b = rescue_score(target, defender);
        pop_move();
        if (score_b >= score_a && score_b >= 2) {
            trace("%m rescues, we'll use it\n", b.i, b.j);
            move = b;
            return READ_SUCCESS;
        }
    }

    point press = NO_POINT;
    code = break_chain2(i, j, &press.i, &press.j);
    // A ko result from break_chain2 also ends the search, before special_rescue2 and back_fill are
    // tried.
    if (code != READ_FAIL) {
        move = press;
        return code;
    }

    // special_rescue2 answers only READ_SUCCESS or READ_FAIL, so anything but a failure is a full
    // rescue. The short circuit keeps the move found for a from being replaced by one for b.
    if (stack_depth <= depth_limit &&
        (special_rescue2(i, j, a.i, a.j, &move.i, &move.j) != READ_FAIL ||
         special_rescue2(i, j, b.i, b.j, &move.i, &move.j) != READ_FAIL))
        return READ_SUCCESS;

    if (stack_depth <= backfill_limit) {
        // Each liberty takes the part of x once, with the other as y. A ko found in either call
        // goes into fallback and is used only when both calls fail.
        if (back_fill(target, a, b, fallback, move) || back_fill(target, b, a, fallback, move))
            return READ_SUCCESS;
    }

    if (fallback.code != READ_FAIL) {
        move = fallback.move;
        return fallback.code;
    }
    trace("failed to find rescuing move.\n");
    return READ_FAIL;
}

// Indexed by liberty count less 3, then by the liberty's position in the list. With three
// liberties the loop ends at index 2, so the nullptr is not reached.
constexpr const char *extension_labels[2][4] = {
    {"defend3-A", "defend3-B", "defend3-C", nullptr},
    {"defend4-A", "defend4-B", "defend4-C", "defend4-D"},
};

// Three or four liberties: an escape to many liberties, an extension after
// which the string cannot be captured, or pressure on a neighbour. A ko
// fall-back is reported as a plain success.
int read_defend_many(int i, int j, int count, point &move)
{
    const point target{i, j};
    const int defender = board[i][j];
    trace("trying to rescue %m\n", i, j);
    point fallback = NO_POINT;

    point capture = NO_POINT;
    int code = break_chain(i, j, &capture.i, &capture.j);
    if (code == READ_SUCCESS) {
        move = capture;
        return READ_SUCCESS;
    }
    if (code == READ_KO_FIRST)
        fallback = capture;

    // The liberties are copied out at once because the counts that follow replace what
    // found_liberty returns. The string must have at least count of them.
    approxlib(i, j, defender, 4);
    point libs[4];
    for (int k = 0; k < count; k++)
        libs[k] = found_liberty(k);
    // Three liberties are tried with the most promising extension first; four are tried in the
    // order they were found.
    if (count == 3)
        sort_by_liberties(libs[0], libs[1], libs[2], defender);

    // Up to fourlib_limit a string with four liberties can still be attacked, so an escape needs
    // five. Deeper than that read_attack gives up on four, and four are enough: with the default
    // limit of 4, that begins at stack_depth 5. No stone is played for this test, so it runs over
    // all the liberties before any reading is done.
    const int escape = stack_depth > fourlib_limit ? 4 : 5;
    for (int k = 0; k < count; k++)
        if (approxlib(libs[k].i, libs[k].j, defender, escape) >= escape) {
            move = libs[k];
            return READ_SUCCESS;
        }

    for (int k = 0; k < count; k++) {
        trace("trying extension to %m\n", libs[k].i, libs[k].j);
        if (!try_move(libs[k], defender, extension_labels[count - 3][k], target))
            continue;
        int attack = attack_string(i, j);
        pop_move();
        // Only a complete failure of the attack counts. An extension that leaves a ko is passed
        // over and not recorded.
        if (attack == READ_FAIL) {
            move = libs[k];
            return READ_SUCCESS;
        }
    }

    if (stack_depth <= backfill_limit) {
        point press = NO_POINT;
        if (break_chain2(i, j, &press.i, &press.j) != READ_FAIL) {
            move = press;
            return READ_SUCCESS;
        }
    }

    if (fallback.i != NO_POINT.i) {
        move = fallback;
        return READ_SUCCESS;
    }
    trace("failed to find rescuing move.\n");
    return READ_FAIL;
}

} // namespace

int defend1(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("defend1");
    trace("defend1(%m)\n", i, j);
    // A count up to 2 is enough to tell one liberty from more. The check stands before
    // read_cached, so it also holds when the answer is already stored.
    if (approxlib(i, j, board[i][j], 2) != 1)
        fatal_error(EXIT_BROKEN_PRECONDITION,
                    "defend1: the string to defend does not have exactly one liberty");
    trace("try to escape atari on %m.\n", i, j);
    return read_cached(DEFEND1_ROUTINE, i, j, move_i, move_j, read_defend1);
}

int defend2(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("defend2");
    return read_cached(DEFEND2_ROUTINE, i, j, move_i, move_j, read_defend2);
}

int defend3(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("defend3");
    // read_cached passes its reader only the point and the move, so the lambda supplies the
    // liberty count. The routine's own key keeps these results apart from those of defend4.
    return read_cached(DEFEND3_ROUTINE, i, j, move_i, move_j, [](int oi, int oj, point &move) {
        return read_defend_many(oi, oj, 3, move);
    });
}

int defend4(int i, int j, int *move_i, int *move_j)
{
    position_guard guard("defend4");
    return read_cached(DEFEND4_ROUTINE, i, j, move_i, move_j, [](int oi, int oj, point &move) {
        return read_defend_many(oi, oj, 4, move);
    });
}

// Looks for a liberty that has two defender stones and two empty points around it, and tries a
// move on each empty point instead of on the liberty itself. Ko results are dropped, so the answer
// is either READ_SUCCESS or READ_FAIL.
int special_rescue2(int i, int j, int li, int lj, int *move_i, int *move_j)
{
    position_guard guard("special_rescue2");
    const point target{i, j};
    const point liberty{li, lj};
    // Off the edge the liberty has four neighbours, which the count below relies on.
    if (li == 0 || lj == 0 || li == board_size - 1 || lj == board_size - 1)
        return READ_FAIL;
    const int defender = board[i][j];
    const int attacker = other_colour(defender);
    int own = 0;
    int empties = 0;
    bool touches_attacker = false;
    point empty[4];
    for_each_neighbour(liberty, [&](point n) {
        if (board[n.i][n.j] == attacker)
            touches_attacker = true;
        else if (board[n.i][n.j] == defender)
            own++;
        else
            empty[empties++] = n;
    });
    // With four neighbours, none of them the attacker's and two the defender's, exactly two are
    // empty, so empty[0] and empty[1] are both set for the loop. At the edge there could be just
    // one.
    if (touches_attacker || own != 2)
        return READ_FAIL;

    const char *labels[2] = {"special_rescue2-A", "special_rescue2-B"};
    for (int k = 0; k < 2; k++) {
        if (!try_move(empty[k], defender, labels[k], target))
            continue;
        int attack = attack_string(i, j);
        pop_move();
        if (attack == READ_FAIL)
            return report(READ_SUCCESS, empty[k], move_i, move_j);
    }
    return READ_FAIL;
}

// Puts the points in descending order of the liberties a stone of that colour would have there.
// Each count moves with its point, so later comparisons stay right: counts 2, 3, 4 become 3, 2, 4,
// then 4, 2, 3, then 4, 3, 2.
void sort_by_liberties(point &p1, point &p2, point &p3, int colour)
{
    int v1 = approxlib(p1.i, p1.j, colour, 4);
    int v2 = approxlib(p2.i, p2.j, colour, 4);
    int v3 = approxlib(p3.i, p3.j, colour, 4);
    auto swap = [](point &a, int &va, point &b, int &vb) {
        point p = a;
        a = b;
        b = p;
        int v = va;
        va = vb;
        vb = v;
    };
    if (v1 < v2)
        swap(p1, v1, p2, v2);
    if (v1 < v3)
        swap(p1, v1, p3, v3);
    if (v2 < v3)
        swap(p2, v2, p3, v3);
}

} // namespace stonewit
