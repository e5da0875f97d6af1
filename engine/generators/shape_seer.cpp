// The Shape Seer: matching the shape database at every stone and choosing the
// best matching move, with the facts that connecting, cutting, attack and
// defence patterns record on the way.
#include "generators/shape_seer.h"

#include "analysis/dragon.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/game.h"
#include "board/random.h"
#include "board/trace.h"
#include "generators/generators.h"
#include "generators/move_reasons.h"
#include "generators/offer_move.h"
#include "reading/move_effects.h"
#include "reading/reading.h"

#include <algorithm>

namespace stonewit {

namespace {

// The running best move of one find_shape_move call.
struct shape_seer_best {
    int value;
    int tie_count;
    point move;
    const pattern_rec *pattern; // whose move it is
};

shape_seer_best best;

// The power cache is keyed by the move number alone. The same move number
// comes back with another position after an undo, and with the other colour
// when both sides ask at one position; the sums of that earlier question
// would be wrong, so the cache serves one (move number, colour, position).
struct power_cache_owner {
    int move_number;
    int colour;
    position_key position;
};

power_cache_owner power_owner{-1, EMPTY, {}};

void claim_power_cache(int colour)
{
    if (power_owner.move_number == move_number && power_owner.colour == colour &&
        same_position(power_owner.position, board_key))
        return;
    reset_power_cache();
    power_owner = {move_number, colour, board_key};
}

bool is_none(point p) { return p.i == -1; }

// What the stones of a matched placement name: critical dragons, the worms a
// defence or attack pattern is about, and the dragons it connects or cuts.
struct pattern_targets {
    bool own_critical = false;
    bool opp_critical = false;
    point defence = NO_POINT;
    point attack = NO_POINT;
    point own_dragons[2] = {NO_POINT, NO_POINT};
    point opp_dragons[2] = {NO_POINT, NO_POINT};
};

// The first stone's dragon, then the first later stone of another dragon.
void note_dragon(point pair[2], point stone)
{
    const point origin = dragon[stone.i][stone.j].origin;
    if (is_none(pair[0]))
        pair[0] = origin;
    else if (is_none(pair[1]) && origin != pair[0])
        pair[1] = origin;
}

pattern_targets scan_elements(const pattern_rec &p, point anchor, int t, int colour)
{
    pattern_targets found;
    const bool critical_bonus = p.own_critical_bonus != 0 || p.opp_critical_bonus != 0;
    for (int k = 0; k < p.element_count; k++) {
        const pattern_element &e = p.elements[k];
        if (e.code == EL_EMPTY)
            continue;
        const point q = transform_offset(e.row_off, e.col_off, anchor.i, anchor.j, t);
        const int stone = board[q.i][q.j];
        if (stone == EMPTY)
            continue;
        const bool own = stone == colour;
        const dragon_data &d = dragon[q.i][q.j];
        const worm_data &w = worm[q.i][q.j];
        if (critical_bonus && d.safety == CRITICAL && (d.status == CRITICAL || d.status == UNKNOWN))
            (own ? found.own_critical : found.opp_critical) = true;
        if ((p.class_bits & PAT_DEFEND) && own && is_none(found.defence) && attackable(w))
            found.defence = w.origin;
        if ((p.class_bits & PAT_ATTACK) && !own && is_none(found.attack) && attackable(w) &&
            defendable(w))
            found.attack = w.origin;
        if ((p.class_bits & PAT_CONNECT) && own)
            note_dragon(found.own_dragons, q);
        if ((p.class_bits & PAT_CUT) && !own)
            note_dragon(found.opp_dragons, q);
    }
    return found;
}

void set_connection(point of, point partner, point m)
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == of) {
                dragon[i][j].connect_partner = partner;
                dragon[i][j].connect_move = m;
            }
}

// Whether `other` is a better partner for `d` than the one it has: any
// partner beats none, then more eyes, then more half eyes.
bool better_partner(const dragon_data &d, const dragon_data &other)
{
    return is_none(d.connect_partner) || other.genus > d.genus ||
           (other.genus == d.genus && other.half_eyes > d.half_eyes);
}

// Records that the move m joins or separates the two dragons.
void mark_dragon_pair(point first, point second, point m)
{
    if (better_partner(dragon[first.i][first.j], dragon[second.i][second.j]))
        set_connection(first, second, m);
    if (better_partner(dragon[second.i][second.j], dragon[first.i][first.j]))
        set_connection(second, first, m);
}

// What joining (or separating) the pair is worth, after marking it; 0
// without a second dragon.
int pair_value(const point pair[2], point m)
{
    if (is_none(pair[1]))
        return 0;
    const int value = dragon_pair_value(pair[0], pair[1], m);
    mark_dragon_pair(pair[0], pair[1], m);
    return value;
}

// A connecting or cutting pattern is worth no more than the join or the
// separation it makes, with a little extra for a move that does both.
int connection_cap(int conn, int cut)
{
    int cap = std::max(conn, cut);
    if (conn > 0 && cut > 0)
        cap += std::max(0, (std::min(conn, cut) - 50) / 5);
    return cap;
}

} // namespace

int shape_pattern_found(int anchor_i, int anchor_j, int colour, const pattern_rec *pattern,
                        int transformation)
{
    const pattern_rec &p = *pattern;
    const int t = transformation;
    const int opp = other_colour(colour);
    pattern_targets targets;
    if ((p.class_bits & PAT_NEVER_PRUNED) || p.own_critical_bonus != 0 || p.opp_critical_bonus != 0)
        targets = scan_elements(p, {anchor_i, anchor_j}, t, colour);

    const point m = transform_offset(p.move_di, p.move_dj, anchor_i, anchor_j, t);
    if (p.class_bits & PAT_LEGAL_ONLY) {
        if (!is_legal_move(m.i, m.j, colour)) {
            trace("  move at %m wasn't legal, discarded\n", m.i, m.j);
            return 0;
        }
    } else if (!safe_move(m.i, m.j, colour)) {
        trace("  move at %m wasn't safe, discarded\n", m.i, m.j);
        return 0;
    }
    if ((p.class_bits & PAT_OPP_SAFE) && !safe_move(m.i, m.j, opp)) {
        trace("  opponent can't play safely at %m, move discarded\n", m.i, m.j);
        return 0;
    }

    int weight;
    if (p.helper != nullptr) {
        trace("  asking helper to consider '%s'+%d at %m\n", p.name, t, m.i, m.j);
        weight = p.helper(pattern, t, m.i, m.j, colour);
        trace("helper likes pattern '%s' weight %d at %m\n", p.name, weight, m.i, m.j);
    } else {
        weight = pattern_value(m, colour, pattern);
    }

    const int conn = (p.class_bits & PAT_CONNECT) ? pair_value(targets.own_dragons, m) : 0;
    const int cut = (p.class_bits & PAT_CUT) ? pair_value(targets.opp_dragons, m) : 0;
    if (p.class_bits & (PAT_CONNECT | PAT_CUT))
        weight = std::min(weight, connection_cap(conn, cut));

    int bonus = (targets.own_critical ? p.own_critical_bonus : 0) +
                (targets.opp_critical ? p.opp_critical_bonus : 0);
    if (p.moyo_bonus != 0 && area_test(m, colour) > 0)
        bonus += p.moyo_bonus;
    const int total = weight + bonus;

    if ((p.class_bits & PAT_DEFEND) && !is_none(targets.defence)) {
        trace("pattern of type D found at %m\n", m.i, m.j);
        if (does_defend(m, targets.defence) != 0) {
            set_defense_point(targets.defence, m);
            trace("Defence point of %m is %m due to pattern '%s'\n", targets.defence.i,
                  targets.defence.j, m.i, m.j, p.name);
        }
    }
    if ((p.class_bits & PAT_ATTACK) && !is_none(targets.attack)) {
        trace("pattern of type A found at %m\n", m.i, m.j);
        if (does_attack(m, targets.attack) != 0) {
            set_attack_point(targets.attack, m);
            trace("Attack point of %m is %m due to pattern '%s'\n", targets.attack.i,
                  targets.attack.j, m.i, m.j, p.name);
        }
    }

    int value = total + p.random_low;
    if (p.random_high != p.random_low)
        value += engine_random() % (p.random_high - p.random_low + 1);

    if (value >= best.value && check_move_safety(m, colour, 0) == 1)
        if (apply_choice_rule(m, value, best.move.i, best.move.j, best.value, best.tie_count))
            best.pattern = pattern;
    return 0;
}

namespace {

// The Shape Seer's best against the driver's: the higher value wins, and a tie
// goes to either side in proportion to its tied candidates.
int merge_with_driver(int &i, int &j, int &best_value, int &tie_count)
{
    if (best.value < best_value)
        return 0;
    if (best.value > best_value) {
        best_value = best.value;
        tie_count = 2;
    } else {
        // Each side's tied candidates count: the driver's tie_count - 1 and ours.
        const int draw = engine_random() % (tie_count + best.tie_count - 2);
        if (draw >= best.tie_count - 1)
            return 0;
        tie_count += best.tie_count - 2;
    }
    i = best.move.i;
    j = best.move.j;
    return 1;
}

} // namespace

int find_shape_move_in(const pattern_rec *database, int &i, int &j, int &best_value, int &tie_count,
                       int colour)
{
    trace("Shape Seer is THINKING of a move for %s!\n", colour == WHITE ? "white" : "black");
    claim_power_cache(colour);
    best = {-1, 2, NO_POINT, nullptr};
    for (int r = 0; r < board_size; r++)
        for (int c = 0; c < board_size; c++)
            if (board[r][c] != EMPTY)
                match_patterns(r, c, shape_pattern_found, colour, best.value, database);

    if (best.value <= 0)
        return 0;
    say_why({.kind = reason_kind::pattern, .pattern = best.pattern});
    const int taken = merge_with_driver(i, j, best_value, tie_count);
    note_offer(best.move, best.value, taken != 0);
    return taken;
}

int find_shape_move(int &i, int &j, int &best_value, int &tie_count, int colour)
{
    return find_shape_move_in(shape_db, i, j, best_value, tie_count, colour);
}

} // namespace stonewit
