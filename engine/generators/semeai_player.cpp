// The Semeai Player: own dead dragons racing against weak opponent dragons.
// Each race is read by counting the liberties the two worms have alone and
// in common, and by trying the points that shorten the opponent's count.
#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "board/neighbours.h"
#include "board/position_guard.h"
#include "board/trace.h"
#include "generators/generators.h"
#include "generators/move_reasons.h"
#include "generators/offer_move.h"
#include "generators/semeai.h"
#include "reading/reading.h"

namespace stonewit {

namespace {

const worm_data &worm_at(point p) { return worm[p.i][p.j]; }
const dragon_data &dragon_at(point p) { return dragon[p.i][p.j]; }

// What the scan over the board found: how many liberties each side has alone
// and how many they share, and the two kinds of candidate move.
struct race_count {
    int common = 0;
    int mine = 0;
    int theirs = 0;
    point common_move = NO_POINT;
    point outside_move = NO_POINT;
    int outside_libs = 0; // liberties of our stone at outside_move, counted to one past the best
};

// Our stone on a liberty that only they have: a candidate when our worm then
// stands and the stone has more liberties than the best so far (counted only
// to one past it).
void try_outside_liberty(point p, point me, int colour, race_count &race)
{
    if (!push_move(p.i, p.j, colour, "semeai"))
        return;
    if (attack_string(me.i, me.j) == READ_FAIL) {
        const int libs = approxlib(p.i, p.j, colour, race.outside_libs + 1);
        if (race.outside_move.i == -1 || libs > race.outside_libs) {
            race.outside_move = p;
            race.outside_libs = libs;
        }
    }
    pop_move();
}

// Our stone on a shared liberty: a candidate when our worm then stands and
// the difference of the two worms' liberties grows.
void try_common_liberty(point p, point me, point them, int colour, race_count &race)
{
    if (!push_move(p.i, p.j, colour, "semeai"))
        return;
    if (attack_string(me.i, me.j) == READ_FAIL) {
        const int my_libs = worm_at(me).liberty_count;
        const int their_libs = worm_at(them).liberty_count;
        const int before = my_libs - their_libs;
        const int after = approxlib(me.i, me.j, colour, my_libs + 2) -
                          approxlib(them.i, them.j, other_colour(colour), their_libs);
        if (after > before)
            race.common_move = p;
    }
    pop_move();
}

// Marks the two dragons and counts and tries the liberties, in row-major order.
race_count scan_race(point me, point them, int colour)
{
    const point my_dragon = dragon_at(me).origin;
    const point their_dragon = dragon_at(them).origin;
    race_count race;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const point p{i, j};
            if (dragon[i][j].origin == my_dragon || dragon[i][j].origin == their_dragon)
                dragon[i][j].semeai_mark = 1;
            if (board[i][j] != EMPTY)
                continue;
            const bool by_me = borders_dragon(i, j, me);
            const bool by_them = borders_dragon(i, j, them);
            if (by_me && by_them) {
                trace("- %m is a common liberty\n", i, j);
                race.common++;
                if (race.common_move.i == -1)
                    try_common_liberty(p, me, them, colour, race);
            } else if (by_me) {
                trace("- %m is a liberty of %m only\n", i, j, me.i, me.j);
                race.mine++;
            } else if (by_them) {
                trace("- %m is a liberty of %m only\n", i, j, them.i, them.j);
                race.theirs++;
                try_outside_liberty(p, me, colour, race);
            }
        }
    return race;
}

// Whether the counts make a move worth playing, given the eyes of our dragon
// and of theirs.
bool worth_playing(const race_count &race, int my_genus, int their_genus)
{
    const int c = race.common;
    const int m = race.mine;
    const int t = race.theirs;
    if (my_genus == 0 && their_genus == 0) {
        if (c == 0) {
            if (m == t) {
                trace("Move is critical if we are to win this semeai\n");
                return true;
            }
            trace("semeai is already %s : not worth playing\n", t < m ? "won" : "lost");
            return false;
        }
        if (m == c + t - 1 || t == c + m - 1)
            return true;
        trace("seki : not worth playing\n");
        return false;
    }
    if (my_genus == 1 && their_genus == 1)
        return m == c + t || t == c + m;
    if (my_genus == 1 && their_genus == 0)
        return t == c + m;
    if (my_genus == 0 && their_genus == 1)
        return m == c + t;
    return false;
}

} // namespace

int borders_dragon(int i, int j, point origin)
{
    int borders = 0;
    for_each_neighbour(point{i, j}, [&](point n) {
        if (dragon_at(n).origin == origin)
            borders = 1;
    });
    return borders;
}

int semeai_analyzer(point me, point them, int &move_i, int &move_j, int colour)
{
    trace("semeai_analyzer : %m (me) vs %m (them)\n", me.i, me.j, them.i, them.j);
    const dragon_data &mine = dragon_at(me);
    const dragon_data &theirs = dragon_at(them);
    const int value = 75 + (mine.status == DEAD ? 10 : 0) + (theirs.status == DEAD ? 10 : 0);

    position_guard guard("semeai_analyzer");
    const race_count race = scan_race(me, them, colour);
    const point move = race.common_move.i != -1 ? race.common_move : race.outside_move;
    if (move.i == -1)
        return -1;
    trace(": considering move further %m\n", move.i, move.j);
    if (!safe_move(move.i, move.j, colour)) {
        trace("Move at %m not tactically safe.\n", move.i, move.j);
        return -1;
    }
    if (!worth_playing(race, mine.genus, theirs.genus))
        return -1;
    move_i = move.i;
    move_j = move.j;
    return value;
}

int find_semeai_move(int &i, int &j, int &best_value, int &tie_count, int colour)
{
    trace("Semeai Player is THINKING for %s!\n", colour == BLACK ? "black" : "white");
    const int opponent = other_colour(colour);
    point last_me = NO_POINT;
    point last_them = NO_POINT;
    int found = 0;
    for (int si = 0; si < board_size; si++)
        for (int sj = 0; sj < board_size; sj++) {
            const point stone{si, sj};
            if (board[si][sj] != colour || dragon[si][sj].status != DEAD)
                continue;
            const point me = worm_at(stone).origin;
            for_each_neighbour(stone, [&](point n) {
                if (board[n.i][n.j] != opponent || dragon_at(n).vitality >= 0)
                    return;
                const point them = worm_at(n).origin;
                if (me == last_me && them == last_them)
                    return;
                last_me = me;
                last_them = them;
                int mi = -1;
                int mj = -1;
                const int value = semeai_analyzer(me, them, mi, mj, colour);
                if (value < 1) {
                    trace("semeai analyzer does not like the look of it\n");
                    return;
                }
                if (n.i < si)
                    trace("semeai at %m, %m---%m recommended (%d)\n", mi, mj, me.i, me.j, them.i,
                          them.j, value);
                else
                    trace("semeai at %m, %m---%m recommended\n", mi, mj, me.i, me.j, them.i,
                          them.j);
                say_why({.kind = reason_kind::race,
                         .target = me,
                         .other = them,
                         .size = worm_at(me).size});
                if (offer_move(point{mi, mj}, value, i, j, best_value, tie_count))
                    found = 1;
            });
        }
    return found;
}

} // namespace stonewit
