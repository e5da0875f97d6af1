#include "generators/tactical_moves.h"

#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/neighbours.h"
#include "board/position_guard.h"
#include "board/trace.h"
#include "generators/generators.h"
#include "generators/move_reasons.h"
#include "generators/offer_move.h"
#include "reading/depth_limits.h"
#include "reading/move_effects.h"
#include "reading/reading.h"

namespace stonewit {

namespace {

const char *colour_word(int colour) { return colour == WHITE ? "white" : "black"; }

bool has_point(point p) { return p.i != -1; }

bool legal_for(point p, int colour) { return has_point(p) && is_legal_move(p.i, p.j, colour); }

const worm_data &worm_at(point p) { return worm[p.i][p.j]; }
const dragon_data &dragon_at(point p) { return dragon[p.i][p.j]; }

// The running best move of the driver as one generator sees it.
struct running_best {
    int &i;
    int &j;
    int &value;
    int &tie_count;
    point after_shapes; // the best move as it stood after the Shape Seer

    int offer(point move, int v) { return offer_move(move, v, i, j, value, tie_count); }

    // The earlier move exists and is another point than the candidate.
    bool earlier_move_differs(point candidate) const
    {
        return has_point(after_shapes) && after_shapes != candidate;
    }
};

// The Attacker and the Defender walk the same worms with the same formula;
// this is what tells them apart.
struct worm_side {
    bool attacking;
    const char *found_message;
};

constexpr worm_side ATTACKER{true, "Attacker found %m to capture %m for value %d\n"};
constexpr worm_side DEFENDER{false, "Defender found %m to defend %m for value %d\n"};

// The base value of capturing or saving the worm at w, whose owner is
// owner: its worth, less for many liberties and little room to run, much
// less when its defence point lies in the attacker's territory and saving it
// would threaten nothing.
int worm_move_value(point w, int owner)
{
    const worm_data &wd = worm_at(w);
    const dragon_data &dd = dragon_at(w);
    int v = wd.value + 3 - 2 * wd.liberty_count;
    if (dd.escape_route <= 4)
        v -= 2;
    if (dd.escape_route <= 2)
        v -= 2;
    if (terricolor(wd.defense_point) == other_colour(owner) && passive_defense(w, owner) == 0) {
        v -= 15;
        if (dd.status == DEAD)
            v = v / 2;
    }
    return v;
}

// How the move at m saves the worm at w of colour: by capturing a
// neighbouring string in atari, or by extending from a liberty.
rescue_way rescue_way_of(point m, point w, int colour)
{
    rescue_way way = rescue_way::unknown;
    for_each_neighbour(m, [&](point n) {
        const worm_data &nd = worm_at(n);
        if (board[n.i][n.j] == other_colour(colour) && nd.liberty_count == 1)
            way = rescue_way::capturing;
        else if (way == rescue_way::unknown && board[n.i][n.j] == colour && nd.origin == w)
            way = rescue_way::extending;
    });
    return way;
}

int find_worm_move(const worm_side &side, running_best &best, int colour)
{
    const int owner = side.attacking ? other_colour(colour) : colour;
    int found = 0;
    for (int m = 0; m < board_size; m++)
        for (int n = 0; n < board_size; n++) {
            const point w{m, n};
            const worm_data &wd = worm_at(w);
            if (board[m][n] != owner || wd.origin != w || !attackable(wd) || !defendable(wd) ||
                wd.ko_mark != 0 || wd.inessential != 0)
                continue;
            const point move = side.attacking ? wd.attack_point : wd.defense_point;
            if (!is_legal_move(move.i, move.j, colour))
                continue;

            int v = worm_move_value(w, owner);
            if (side.attacking) {
                if (wd.attack_result != READ_SUCCESS)
                    v -= 10;
                if (wd.defense_result != READ_SUCCESS)
                    v -= 10;
            }
            if (v < 0)
                v = 0;
            if (check_move_safety(move, colour, wd.value) == 0)
                v = 0;
            trace(side.found_message, move.i, move.j, m, n, v);

            // The capture that snapback refuses is the attacker's capture at
            // the attack point, whichever side is looking.
            const point capture = wd.attack_point;
            if (wd.size == 1 &&
                snapback(capture.i, capture.j, capture.i, capture.j, other_colour(owner))) {
                trace("But it is a snapback\n");
                continue;
            }

            if (v >= best.value && best.earlier_move_differs(move)) {
                const point earlier = best.after_shapes;
                raised_depth_limits raised;
                if (side.attacking ? does_attack(earlier, w) : does_defend(earlier, w)) {
                    trace("But %m does too\n", earlier.i, earlier.j);
                    if (side.attacking)
                        set_attack_point(w, earlier);
                    else
                        set_defense_point(w, earlier);
                }
            }
            const point offered = side.attacking ? wd.attack_point : wd.defense_point;
            say_why(
                {.kind = side.attacking ? reason_kind::capture : reason_kind::rescue,
                 .target = w,
                 .size = wd.size,
                 .result = side.attacking ? wd.attack_result : wd.defense_result,
                 .way = side.attacking ? rescue_way::unknown : rescue_way_of(offered, w, colour)});
            found |= best.offer(offered, v);
        }
    return found;
}

// The lunch of the dragon at d: capturing it saves an own dragon, saving it
// (for the lunch's owner) keeps the opponent's dragon short of an eye.
int offer_lunch_move(running_best &best, point d, int colour)
{
    const dragon_data &dd = dragon_at(d);
    const worm_data &lunch = worm_at(dd.lunch);
    const int v = dd.value + lunch.value;
    const bool opponent_dragon = dd.color == other_colour(colour);
    point move = opponent_dragon ? lunch.defense_point : lunch.attack_point;
    if (opponent_dragon)
        trace("defending %m at %m attacks %m with value %d\n", dd.lunch.i, dd.lunch.j, move.i,
              move.j, d.i, d.j, v);
    else
        trace("capturing %m at %m defends %m with value %d\n", dd.lunch.i, dd.lunch.j, move.i,
              move.j, d.i, d.j, v);
    if (best.earlier_move_differs(move)) {
        const point earlier = best.after_shapes;
        raised_depth_limits raised;
        if (opponent_dragon ? does_defend(earlier, dd.lunch) : does_attack(earlier, dd.lunch)) {
            trace("But %m does too\n", earlier.i, earlier.j);
            move = earlier;
        }
    }
    // An attack point that a later analysis removed, or a move the ko rule
    // forbids, is no candidate.
    if (!legal_for(move, colour))
        return 0;
    say_why({.kind = opponent_dragon ? reason_kind::lunch_rescue : reason_kind::lunch_capture,
             .target = dd.lunch,
             .other = d,
             .size = lunch.size,
             .own = !opponent_dragon});
    return best.offer(move, v);
}

// A critical dragon with one eye and a half eye: its half eye point makes or
// destroys the second eye, unless a connection to a dragon with an eye
// settles it better.
int offer_half_eye_move(running_best &best, point d, int colour)
{
    const dragon_data &dd = dragon_at(d);
    trace("move to destroy eye with value %d for dragon at %m found at %m\n", dd.value, d.i, d.j,
          dd.half_eye_point.i, dd.half_eye_point.j);
    point move = dd.half_eye_point;
    move_reason why{.kind = reason_kind::half_eye, .target = d, .own = dd.color == colour};
    if (has_point(dd.connect_partner) && dragon_at(dd.connect_partner).genus > 0 &&
        legal_for(dd.connect_move, colour)) {
        move = dd.connect_move;
        why.kind = reason_kind::eye_connection;
        why.other = dd.connect_partner;
    }
    say_why(why);
    return best.offer(move, dd.value);
}

// An eye space of four points with one marginal point at p whose owner has
// one eye, two half eyes, no connection in view and little room to run.
bool is_weak_four_space_point(const eye_data &eye)
{
    if (eye.esize != 4 || eye.msize != 1 || eye.marginal_neighbor_count != 1 ||
        !has_point(eye.owner_dragon))
        return false;
    const dragon_data &owner = dragon_at(eye.owner_dragon);
    return owner.genus == 1 && owner.half_eyes == 2 && !has_point(owner.connect_partner) &&
           owner.escape_route < 5;
}

int offer_four_space_move(running_best &best, point p, const eye_data &eye, int colour)
{
    const dragon_data &owner = dragon_at(eye.owner_dragon);
    trace("move to destroy eye with value %d for dragon at %m found at %m\n", owner.value,
          eye.owner_dragon.i, eye.owner_dragon.j, p.i, p.j);
    // A suicide or a ko retake would be no move at all.
    if (!is_legal_move(p.i, p.j, colour))
        return 0;
    say_why({.kind = reason_kind::four_space,
             .target = eye.owner_dragon,
             .own = owner.color == colour});
    return best.offer(p, owner.value);
}

} // namespace

int passive_defense(point w, int colour)
{
    const point d = worm_at(w).defense_point;
    if (!has_point(d) || !push_move(d.i, d.j, colour, "passive_defense"))
        return 0;
    adjacent_string_list neighbours;
    adjacent_strings(w.i, w.j, neighbours);
    int threat = 0;
    for (int k = 0; k < neighbours.count && !threat; k++)
        threat = attack_string(neighbours.row[k], neighbours.col[k]) != 0;
    pop_move();
    return threat;
}

int find_attack_move(int &i, int &j, int &best_value, int &tie_count, int colour, int best_i,
                     int best_j)
{
    position_guard guard("find_attack_move");
    trace("Attacker is THINKING for %s!\n", colour_word(colour));
    running_best best{i, j, best_value, tie_count, {best_i, best_j}};
    return find_worm_move(ATTACKER, best, colour);
}

int find_defense_move(int &i, int &j, int &best_value, int &tie_count, int colour, int best_i,
                      int best_j)
{
    position_guard guard("find_defense_move");
    trace("Defender is THINKING for %s!\n", colour_word(colour));
    running_best best{i, j, best_value, tie_count, {best_i, best_j}};
    return find_worm_move(DEFENDER, best, colour);
}

int find_eye_move(int &i, int &j, int &best_value, int &tie_count, int colour, int best_i,
                  int best_j)
{
    position_guard guard("find_eye_move");
    trace("Eye Finder is THINKING!\n");
    running_best best{i, j, best_value, tie_count, {best_i, best_j}};
    int found = 0;
    for (int m = 0; m < board_size; m++)
        for (int n = 0; n < board_size; n++) {
            const point d{m, n};
            const dragon_data &dd = dragon_at(d);
            // Only dragons of stones are classified; on an empty board the
            // dragon analysis does not run and the table still describes the
            // last analysed position.
            if (board[m][n] == EMPTY || dd.origin != d || dd.status != CRITICAL ||
                dd.half_eyes + 2 * dd.genus != 3 || !legal_for(dd.half_eye_point, colour))
                continue;
            if (has_point(dd.lunch) && worm_at(dd.lunch).inessential == 0) {
                if (defendable(worm_at(dd.lunch)))
                    found |= offer_lunch_move(best, d, colour);
            } else {
                found |= offer_half_eye_move(best, d, colour);
            }
        }
    for (int m = 0; m < board_size; m++)
        for (int n = 0; n < board_size; n++) {
            if (board[m][n] != EMPTY)
                continue;
            for (const eye_table *table : {&white_eye, &black_eye}) {
                const eye_data &eye = (*table)[m][n];
                if (is_weak_four_space_point(eye))
                    found |= offer_four_space_move(best, {m, n}, eye, colour);
            }
        }
    return found;
}

} // namespace stonewit
