// The move-effect queries over the worm and dragon tables, and the two
// operations that move a worm's attack and defence points.
#include "reading/move_effects.h"

#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/worms.h"
#include "board/position_guard.h"
#include "board/trace.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"
#include "reading/reading_support.h"

namespace stonewit {

namespace {

bool is_none(point p) { return p.i == -1; }
worm_data &worm_at(point p) { return worm[p.i][p.j]; }
int colour_at(point p) { return board[p.i][p.j]; }

// A trial move; a point off the board is no move.
bool play(point p, int colour, const char *label, point target = NO_POINT)
{
    // The board test comes first, so a "none" point such as an empty defense_point is refused
    // before push_move sees it. A false answer means nothing was pushed: callers pop only after a
    // true one.
    return on_board(p.i, p.j) && push_move(p.i, p.j, colour, label, target.i, target.j);
}

// Whether some neighbour of p belongs to the worm with that origin.
bool touches_worm(point p, point origin)
{
    bool found = false;
    for_each_neighbour(p, [&](point n) { found = found || worm_at(n).origin == origin; });
    return found;
}

// Whether candidate is a better lunch than the current one at the real
// position: a cutting stone is worth more, then fewer liberties.
bool better_lunch(const worm_data &candidate, const worm_data &current)
{
    // With equal cutstone values, a worm with 1 liberty beats one with 2; a higher cutstone wins
    // whatever the liberties. Full ties answer false, so the worm found first stays.
    return candidate.cutstone > current.cutstone ||
           (candidate.cutstone == current.cutstone &&
            candidate.liberty_count < current.liberty_count);
}

} // namespace

void set_attack_point(point w, point a)
{
    const point o = worm_at(w).origin;
    worm_data &record = worm_at(o);
    const point old = record.attack_point;
    // Taken before the record is overwritten, because both the trace text and the search for a
    // defence below depend on whether an attack existed earlier.
    const bool had = attackable(record);
    if (is_none(a) && had)
        trace("Removed attack of %m (was %m).\n", o.i, o.j, old.i, old.j);
    else if (had)
        trace("Moved attack of %m from %m to %m.\n", o.i, o.j, old.i, old.j, a.i, a.j);
    else
        trace("Setting attack of %m to %m.\n", o.i, o.j, a.i, a.j);

    record.attack_point = is_none(a) ? NO_POINT : a;
    record.attack_result = is_none(a) ? READ_FAIL : READ_SUCCESS;
    if (!had && !is_none(a)) {
        point defence = NO_POINT;
        // defend_string can succeed without naming a move when the string is too strong to read.
        // The defence then stays "none" and must not be recorded, since set_defense_point would
        // treat it as a removal.
        if (defend_string(w.i, w.j, &defence.i, &defence.j) != READ_FAIL && !is_none(defence))
            set_defense_point(w, defence);
    }
    spread_worm(o);
}

void set_defense_point(point w, point d)
{
    const point o = worm_at(w).origin;
    worm_data &record = worm_at(o);
    const point old = record.defense_point;
    if (is_none(d))
        trace("Removed defense of %m (was %m).\n", o.i, o.j, old.i, old.j);
    else if (defendable(record))
        trace("Moved defense of %m from %m to %m.\n", o.i, o.j, old.i, old.j, d.i, d.j);
    else
        trace("Setting defense of %m to %m.\n", o.i, o.j, d.i, d.j);

    // This test needs the old defence, so it must run before the record is overwritten below. The
    // status is written at every point of the dragon because readers such as dragon_pair_value
    // look it up at whichever stone they are given.
    if (is_none(d) && attackable(record) && defendable(record)) {
        const point dragon_origin = dragon[w.i][w.j].origin;
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++)
                if (dragon[i][j].origin == dragon_origin)
                    dragon[i][j].status = DEAD;
    }
    record.defense_point = is_none(d) ? NO_POINT : d;
    record.defense_result = is_none(d) ? READ_FAIL : READ_SUCCESS;
    spread_worm(o);
}

// Plays m for the attacker, reads the defender's best answer, then tries the recorded defence as a
// second check. Each path that pushed a move pops it again, including the early return for an
// immediate capture.
int does_attack(point m, point t)
{
    const int defender = colour_at(t);
    if (defender == EMPTY)
        return 0;
    const worm_data &target = worm_at(t);
    if (attackable(target) && !defendable(target))
        return 0; // already dead
    position_guard guard("does_attack");
    int r = 0;
    if (play(m, other_colour(defender), "does_attack-A", t)) {
        if (colour_at(t) == EMPTY) {
            pop_move();
            return 1;
        }
        // The defender's answer, from the attacker's side; 4 marks a defence
        // that needs no threat, which no recorded attack can match.
        const int defended = defend_string(t.i, t.j);
        r = defended == READ_FAIL        ? 1
            : defended == READ_KO_FIRST  ? 3
            : defended == READ_KO_THREAT ? 4
                                         : 0;
        if (r != 0) {
            raised_depth_limits raised;
            if (defendable(target) && play(target.defense_point, defender, "does_attack-B", t)) {
                // The attack stands only if it still succeeds outright after the recorded defence.
                // An attack that now works only through a ko, code 2 or 3, drops r to 0 as well.
                if (colour_at(t) != EMPTY && attack_string(t.i, t.j) != READ_SUCCESS)
                    r = 0;
                pop_move();
            }
        }
        pop_move();
    }
    // No better than the attack that was recorded.
    if (r > target.attack_result)
        r = 0;
    return r;
}

// Mirror of does_attack: the owner plays m, the attacker's reading is turned into the owner's
// code, and the recorded attack is then tried against the result.
int does_defend(point m, point t)
{
    const int defender = colour_at(t);
    if (defender == EMPTY)
        return 0;
    const worm_data &target = worm_at(t);
    if (!attackable(target))
        return 0;
    position_guard guard("does_defend");
    if (!play(m, defender, "does_defend-A", t))
        return 0;
    int r = 0;
    if (colour_at(t) != EMPTY) {
        const int attacked = attack_string(t.i, t.j);
        r = attacked == READ_FAIL ? 1 : attacked == READ_KO_FIRST ? 3 : 0;
        if (r != 0) {
            raised_depth_limits raised;
            // If the recorded attack point can no longer be played, for instance because m
            // occupies it, this check is skipped and r stands. Otherwise the worm must still be
            // there and be saved outright; a defence through a ko gives 0.
            if (play(target.attack_point, other_colour(defender), "does_defend-B", t)) {
                if (colour_at(t) == EMPTY || defend_string(t.i, t.j) != READ_SUCCESS)
                    r = 0;
                pop_move();
            }
        }
    }
    pop_move();
    return r;
}

int play_attack_defend_n(int colour, int attack, int n, const point moves[], point target)
{
    position_guard guard("play_attack_defend_n");
    int played = 0;
    int mover = colour;
    for (int k = 0; k < n; k++) {
        // Counts accepted moves only, so that the loop at the end pops exactly what was pushed.
        // With three moves for BLACK and the second refused, BLACK plays both others and two moves
        // are popped.
        if (play(moves[k], mover, "play_attack_defend_n", target))
            played++;
        mover = other_colour(mover);
    }
    const bool empty = colour_at(target) == EMPTY;
    int answer = 0;
    if (attack != 0)
        answer = empty || attack_string(target.i, target.j) != READ_FAIL;
    else
        answer = !empty && (attack_string(target.i, target.j) == READ_FAIL ||
                            defend_string(target.i, target.j) != READ_FAIL);
    for (; played > 0; played--)
        pop_move();
    return answer;
}

int defend_against(point m, int colour, point p)
{
    position_guard guard("defend_against");
    if (!play(m, colour, "defend_against"))
        return 0;
    // safe_move answers 0 both when the other colour may not play at p and when its stone there
    // could be captured outright; either counts as a successful defence.
    const int answer = safe_move(p.i, p.j, other_colour(colour)) == 0;
    pop_move();
    return answer;
}

int capturable_neighbor(point w, point *lunch, point *attack)
{
    position_guard guard("capturable_neighbor");
    const point eater = worm_at(w).origin;
    const int prey_colour = other_colour(colour_at(w));
    point best = NO_POINT;
    point best_attack = NO_POINT;
    // At the real position the whole board is scanned to find the best lunch. During reading the
    // scan stops at the first capturable worm in row order, which limits the number of
    // attack_string calls.
    for (int i = 0; i < board_size && (stack_depth == 0 || is_none(best)); i++)
        for (int j = 0; j < board_size && (stack_depth == 0 || is_none(best)); j++) {
            const point x{i, j};
            if (colour_at(x) != prey_colour || !touches_worm(x, eater))
                continue;
            if (stack_depth == 0) {
                // The worm table describes this position: no reading needed.
                const worm_data &candidate = worm_at(x);
                if (!attackable(candidate) || candidate.ko_mark != 0)
                    continue;
                // The "none" test must come first, since worm_at would otherwise index row -1.
                // Further stones of the worm already chosen compare equal and change nothing.
                if (is_none(best) || better_lunch(candidate, worm_at(best))) {
                    best = candidate.origin;
                    best_attack = candidate.attack_point;
                }
            } else {
                point move = NO_POINT;
                if (attack_string(i, j, &move.i, &move.j) != READ_FAIL) {
                    best = string_origin(i, j);
                    best_attack = move;
                }
            }
        }
    if (is_none(best))
        return 0;
    if (lunch != nullptr)
        *lunch = best;
    if (attack != nullptr)
        *attack = best_attack;
    return 1;
}

// A cheap test on liberty counts settles most of the work: unless a friendly neighbour has more
// liberties than the new stone would get, say 4 against 2, the move passes without any reading.
int check_move_safety(point p, int colour, int threshold)
{
    const int libs = approxlib(p.i, p.j, colour, ALL_LIBERTIES);
    trace("Checking safety of a move at %m\n", p.i, p.j);
    bool weakens = false;
    for_each_neighbour(p, [&](point n) {
        weakens = weakens || (colour_at(n) == colour && worm_at(n).liberty_count > libs);
    });
    if (!weakens)
        return 1;
    position_guard guard("check_move_safety");
    if (!play(p, colour, nullptr))
        return 1;
    int safe = 1;
    for (int i = 0; i < board_size && safe; i++)
        for (int j = 0; j < board_size && safe; j++) {
            const worm_data &w = worm[i][j];
            // Judges each worm once, at its origin. The worm table still describes the position
            // before the trial move, so the tests below compare that earlier state with fresh
            // reading: a friendly worm that was already attackable is not held against the move.
            if (w.origin != point{i, j} || w.value <= threshold)
                continue;
            if (w.color == colour && !attackable(w) && attack_string(i, j) != READ_FAIL)
                safe = 0;
            else if (w.color == other_colour(colour) && attackable(w) && !defendable(w) &&
                     defend_string(i, j) != READ_FAIL)
                safe = 0;
        }
    pop_move();
    return safe;
}

// Handles the cases from settled to unsettled, and the order matters: each return narrows the
// statuses that later lines can meet.
int dragon_pair_value(point a, point b, point m)
{
    const dragon_data &da = dragon[a.i][a.j];
    const dragon_data &db = dragon[b.i][b.j];
    const int va = da.value;
    const int vb = db.value;
    if (da.origin == db.origin || (da.status == ALIVE && db.status == ALIVE))
        return 0;
    if (da.status == DEAD && db.status == DEAD) {
        const int genus = da.genus + db.genus;
        const int half_eyes = da.half_eyes + db.half_eyes;
        const bool settles_half_eye = m == da.half_eye_point || m == db.half_eye_point;
        // Two dead dragons are worth joining only if their eyes add up to life: two full eyes, one
        // eye with two half eyes, or one eye with one half eye when m is played on a half-eye
        // point.
        if (genus >= 2 || (genus == 1 && half_eyes >= 2) ||
            (genus == 1 && half_eyes == 1 && settles_half_eye))
            return va + vb;
        return 0;
    }
    if (da.status == ALIVE && (db.status == DEAD || db.safety == CRITICAL))
        return vb;
    if (db.status == ALIVE && (da.status == DEAD || da.safety == CRITICAL))
        return va;
    if (da.status == ALIVE)
        return db.escape_route > 4 ? 2 * vb / 3 : vb;
    if (db.status == ALIVE)
        return da.escape_route > 4 ? 2 * va / 3 : va;
    // Neither dragon is ALIVE from here on, and at most one is DEAD.
    if (da.vitality < 1) {
        if (db.vitality > 0)
            return da.escape_route < 5 ? va : 3 * va / 4;
        // With no vitality on either side, a dead dragon supplies the value; if neither is dead,
        // the smaller value is taken, so 12 and 30 give 12.
        if (da.status == DEAD || (db.status != DEAD && va < vb))
            return va;
        return vb;
    }
    return db.escape_route > 4 ? 3 * vb / 4 : vb;
}

int cut_mark(point p, int colour)
{
    // The table belongs to the opposite colour: BLACK reads white_eye and WHITE reads black_eye.
    const eye_table &table = other_colour(colour) == WHITE ? white_eye : black_eye;
    return table[p.i][p.j].cutting_point;
}

} // namespace stonewit
