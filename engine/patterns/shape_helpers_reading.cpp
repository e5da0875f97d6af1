// Helpers of the shape database that read a short sequence from the pattern's
// move and weigh the move by the strings it captures or leaves safe.
#include "analysis/eyes.h"
#include "patterns/helpers.h"
#include "patterns/shape_helper_tools.h"

namespace stonewit {

using namespace shape_helper;

namespace {

// With o's stone at m and, when that leaves the string at `pressed` (of the
// other colour) one liberty, its extension there: whether the string at
// `target` can be captured.
bool pressing_captures(point m, int o, point pressed, point target)
{
    trial_sequence moves;
    if (!moves.play(m, o))
        return false;
    if (approxlib(pressed.i, pressed.j, other_colour(o), 2) == 1 &&
        !moves.play({found_libs_i[0], found_libs_j[0]}, other_colour(o)))
        return false;
    return att(target);
}

// The first liberty that approxlib found, or the second when the first is
// the move; none when there is no such liberty.
point liberty_other_than(point m)
{
    const point first{found_libs_i[0], found_libs_j[0]};
    if (found_lib_count >= 1 && first != m)
        return first;
    if (found_lib_count >= 2)
        return {found_libs_i[1], found_libs_j[1]};
    return NO_POINT;
}

// Own at m, then the opponent's reply: whether the string at target can be
// captured. A refused move answers no.
bool captures_after_reply(point m, int colour, point reply, point target)
{
    trial_sequence moves;
    return moves.play(m, colour) && moves.play(reply, other_colour(colour)) && att(target);
}

// Own at m: whether the string at p, which had no attack, can be captured.
int capture_threat(const pattern_rec *pattern, point m, int colour, point p)
{
    if (attackable_at(p))
        return 0;
    trial_sequence moves;
    if (!moves.play(m, colour) || !att(p))
        return 0;
    moves.take_back();
    return pv(pattern, m, colour);
}

} // namespace

int two_weak_strings_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(1, 0, m, t);
    const point b = at(0, 1, m, t);
    const point c = at(1, 1, m, t);
    const int o = by(c);
    if (!safe_for(m, o) || libs(c) <= 1)
        return 0;
    const int weight = std::min({pv(pattern, m, colour), val(a), val(b)});
    if (libs(a) == 2) {
        if (libs(b) == 2 && !same_worm(a, b))
            return weight;
        if (libs(b) <= 4 && pressing_captures(m, o, a, b))
            return weight;
    }
    if (libs(b) == 2 && libs(a) < 5 && pressing_captures(m, o, b, a))
        return weight;
    return 0;
}

int safe_blocking_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(-1, 1, m, t);
    const point b = at(-1, -1, m, t);
    const point c = at(-1, 0, m, t);
    if (!safe_for(m, by(c)))
        return 0;
    trial_sequence moves;
    if (!moves.play(m, by(a)) || att(a) || att(b))
        return 0;
    moves.take_back();
    return pv(pattern, m, colour);
}

int wedge_captures_both_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point p = at(0, 1, m, t);
    const point q = at(0, -1, m, t);
    const point r = at(-1, 0, m, t);
    const int o = by(p);
    if (same_dragon(p, q) || libs(p) == 1 || libs(q) == 1)
        return 0;
    trial_sequence moves;
    if (!moves.play(m, other_colour(o)) || att(m))
        return 0;
    if (!moves.play(r, o) || !att(p) || !att(q))
        return 0;
    moves.take_back();
    return std::min({pv(pattern, m, colour), val(p), val(q)});
}

int unrescuable_stone_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point p = at(-1, -1, m, t);
    if (attackable_at(p))
        return 0;
    {
        trial_sequence moves;
        if (moves.play(m, other_colour(by(p))) && def(p))
            return 0;
    }
    return std::min(pv(pattern, m, colour), val(p));
}

int capture_after_exchange_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(0, 1, m, t);
    const point b = at(2, 0, m, t);
    const point c = at(1, 1, m, t);
    if (attackable_at(a) || libs(c) == 1)
        return 0;
    if (!captures_after_reply(m, colour, b, a))
        return 0;
    return std::min(pv(pattern, m, colour), val(a));
}

int capture_after_ko_fill_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(2, 1, m, t);
    const point b = at(0, 1, m, t);
    const point c = at(1, 0, m, t);
    if (!worm_of(a).ko_mark)
        return 0;
    int e = 0;
    {
        trial_sequence moves;
        if (moves.play(a, colour)) {
            // Whether the string at p falls with m as the attacking move.
            auto falls_at_move = [&](point p) {
                point move = NO_POINT;
                return attack_string(p.i, p.j, &move.i, &move.j) != READ_FAIL && move == m;
            };
            if (falls_at_move(b))
                e = val(b) - 5;
            if (falls_at_move(c))
                e = std::max(e, val(c) - 5);
        }
    }
    return std::min(pv(pattern, m, colour), e);
}

int capture_after_two_exchanges_helper(const pattern_rec *pattern, int t, int mi, int mj,
                                       int colour)
{
    const point m{mi, mj};
    const point p = at(-1, -1, m, t);
    const point q = at(-2, 1, m, t);
    const point r = at(0, 1, m, t);
    {
        trial_sequence moves;
        if (!moves.play(m, colour) || !moves.play(p, other_colour(colour)) ||
            !moves.play(r, colour) || !att(q))
            return 0;
    }
    return std::min(pv(pattern, m, colour), val(q));
}

int short_of_liberties_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(1, 0, m, t);
    const point b = at(1, 1, m, t);
    const point c = at(0, 1, m, t);
    const point d = at(1, 2, m, t);
    const point e = at(-1, 0, m, t);
    const point f = at(-1, 1, m, t);
    if (libs(a) != 2)
        return 0;
    if (libs(e) == 1 || (libs(e) == 2 && by(e) == by(f)))
        return pv(pattern, m, colour);
    const int opp = other_colour(colour);
    {
        trial_sequence moves;
        if (!moves.play(m, colour) || !moves.play(b, opp) || !moves.play(c, colour) ||
            !moves.play(d, opp) || !cap(e))
            return 0;
    }
    return pv(pattern, m, colour);
}

int cut_off_capture_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(1, 2, m, t);
    const point b = at(2, 1, m, t);
    const point c = at(-1, 2, m, t);
    const point d = at(0, 2, m, t);
    const point e = at(1, 0, m, t);
    const point f = at(-1, 1, m, t);
    const int opp = other_colour(colour);
    if (approxlib(a.i, a.j, colour, 2) == 1)
        return 0;
    {
        trial_sequence moves;
        if (!moves.play(a, colour) || !moves.play(b, opp) || !att(d) || !moves.play(c, colour))
            return 0;
        if (approxlib(m.i, m.j, opp, 2) <= 1)
            return 0;
        if (!moves.play(m, opp) || !moves.play(f, colour) || !att(e))
            return 0;
    }
    return pv(pattern, m, colour);
}

int capture_after_reply_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point p = at(0, 2, m, t);
    const point q = at(0, -1, m, t);
    if (attackable_at(p) || !captures_after_reply(m, colour, q, p))
        return 0;
    return pv(pattern, m, colour);
}

int capture_threat_beside_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    return capture_threat(pattern, m, colour, at(0, -1, m, t));
}

int capture_threat_above_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    return capture_threat(pattern, m, colour, at(-1, 0, m, t));
}

int atari_string_stays_lost_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point p = at(1, 1, m, t);
    if (libs(p) != 1)
        return 0;
    {
        trial_sequence moves;
        if (!moves.play(m, colour) || def(p))
            return 0;
    }
    return pv(pattern, m, colour);
}

int net_capture_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(0, 1, m, t);
    const point b = at(0, -1, m, t);
    if (!is_stone_colour(by(a)) || approxlib(a.i, a.j, by(a), 3) > 2)
        return 0;
    const point liberty{found_libs_i[0], found_libs_j[0]};
    if (attackable_at(a) || attackable_at(b))
        return 0;
    if (!captures_after_reply(m, colour, liberty, b))
        return 0;
    return std::min({pv(pattern, m, colour), val(a), val(b)});
}

int unfillable_liberty_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(1, -1, m, t);
    const point b = at(1, 0, m, t);
    if (libs(a) <= 1 || libs(b) != 2)
        return 0;
    approxlib(b.i, b.j, other_colour(colour), 3);
    const point liberty = liberty_other_than(m);
    if (liberty == NO_POINT || approxlib(liberty.i, liberty.j, colour, 2) != 1)
        return 0;
    return std::min(pv(pattern, m, colour), val(a));
}

int weakens_neighbour_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(0, -1, m, t);
    const point b = at(2, -1, m, t);
    const point c = at(1, -1, m, t);
    if (libs(c) <= 1 || libs(b) != 2)
        return 0;
    {
        trial_sequence moves;
        if (!moves.play(m, colour) || !att(a))
            return 0;
    }
    return std::min(pv(pattern, m, colour), val(a));
}

int edge_atari_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(0, 1, m, t);
    const point b = at(-1, 1, m, t);
    const point c = at(1, 1, m, t);
    const point d = at(0, -1, m, t);
    const int opp = other_colour(colour);
    const bool c_on_board = on_board(c.i, c.j);
    approxlib(a.i, a.j, opp, 2);
    const point liberty = liberty_other_than(m);
    int v = 0;
    {
        trial_sequence moves;
        if (moves.play(m, colour) && !att(b) && !(c_on_board && att(c))) {
            if (!moves.play(liberty, opp) || att(a))
                v = pv(pattern, m, colour);
        }
    }
    if (worm_of(a).size == 1)
        v -= 20;
    const eye_data &eye_d = eye_table_of(opp)[d.i][d.j];
    if (eye_d.marginal || eye_d.marginal_neighbor_count > eye_table_of(opp)[m.i][m.j].marginal)
        v -= 20;
    if (worm_of(a).size <= 2 && c_on_board && dragon_of(b).status == DEAD &&
        dragon_of(c).status == DEAD && conn(b, c, m) == 0)
        return 0;
    return v;
}

int double_threat_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(0, 2, m, t);
    const point b = at(-1, 1, m, t);
    const point c = at(1, 1, m, t);
    {
        trial_sequence moves;
        if (!moves.play(m, colour) || !att(a) || !(att(b) || att(c)))
            return 0;
    }
    return pv(pattern, m, colour);
}

int dead_group_capture_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point b = at(-1, 1, m, t);
    const point c = at(0, -1, m, t);
    const point d = at(-2, 0, m, t);
    if (dragon_of(d).status != DEAD || !captures_after_reply(m, colour, b, c))
        return 0;
    return pv(pattern, m, colour);
}

int opponent_move_kills_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(-2, 0, m, t);
    const point b = at(-1, -1, m, t);
    if (libs(a) > 3 || worm_of(a).attack_result == READ_SUCCESS)
        return 0;
    {
        trial_sequence moves;
        if (!moves.play(b, other_colour(colour)) || !att(a) || def(a))
            return 0;
    }
    return pv(pattern, m, colour);
}

int weak_group_capture_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(-1, 1, m, t);
    const point b = at(0, 2, m, t);
    const dragon_data &group = dragon_of(b);
    const int eyes = group.half_eyes + 2 * group.genus;
    if (eyes < 1 || eyes > 3 || group.escape_route > 5)
        return 0;
    if (!captures_after_reply(m, colour, a, a))
        return 0;
    return std::min(pv(pattern, m, colour), group.value);
}

} // namespace stonewit
