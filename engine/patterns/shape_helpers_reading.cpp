// Helpers of the shape database that read a short sequence from the pattern's
// move and weigh the move by the strings it captures or leaves safe.
#include "analysis/eyes.h"
#include "patterns/helpers.h"
#include "patterns/shape_helper_frame.h"

#include <algorithm>

namespace stonewit {

namespace {

// With o's stone at m and, when that leaves the string at `pressed` (of the
// other colour) one liberty, its extension there: whether the string at
// `target` can be captured.
bool pressing_captures(point m, int o, point pressed, point target)
{
    trial_moves moves;
    if (!moves.play(m, o))
        return false;
    // Counting stops at two, so a result of 1 means exactly one liberty, and found_liberty(0) is
    // that point. It must be fetched now, before another approxlib call replaces the list.
    if (approxlib(pressed.i, pressed.j, other_colour(o), 2) == 1 &&
        !moves.play(found_liberty(0), other_colour(o)))
        return false;
    return capturable(target);
}

// The first liberty that approxlib found, or the second when the first is
// the move; none when there is no such liberty.
point liberty_other_than(point m)
{
    // Relies on the approxlib call made just before. For the liberties m and x, in either order,
    // the answer is x; for m alone it is NO_POINT.
    const point first = found_liberty(0);
    if (found_lib_count >= 1 && first != m)
        return first;
    if (found_lib_count >= 2)
        return found_liberty(1);
    return NO_POINT;
}

// Own at m, then the opponent's reply: whether the string at target can be
// captured. A refused move answers no.
bool captures_after_reply(point m, int colour, point reply, point target)
{
    trial_moves moves;
    return moves.play(m, colour) && moves.play(reply, other_colour(colour)) && capturable(target);
}

// Own at the move: whether the string at p, which had no attack, can be
// captured.
int capture_threat(const helper_placement &h, point p)
{
    // The result is the pattern's value rather than a yes. A string with an attack already on
    // record is no new threat and gives 0.
    if (has_attack(p))
        return 0;
    trial_moves moves;
    if (!moves.play(h.move, h.own) || !capturable(p))
        return 0;
    moves.take_back();
    return h.value();
}

} // namespace

int two_weak_strings_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(1, 0);
    const point b = h.at(0, 1);
    const point c = h.at(1, 1);
    const int o = stone_at(c);
    if (!safe_for(m, o) || liberties(c) <= 1)
        return 0;
    const int weight = std::min({h.value(), value_of(a), value_of(b)});
    if (liberties(a) == 2) {
        // Two different strings with two liberties each are both put in atari by m, so no reading
        // is needed.
        if (liberties(b) == 2 && !same_worm(a, b))
            return weight;
        if (liberties(b) <= 4 && pressing_captures(m, o, a, b))
            return weight;
    }
    // The mirrored case presses b and aims at a, under the same bound: fewer than five is at most
    // four.
    if (liberties(b) == 2 && liberties(a) < 5 && pressing_captures(m, o, b, a))
        return weight;
    return 0;
}

int safe_blocking_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(-1, 1);
    const point b = h.at(-1, -1);
    const point c = h.at(-1, 0);
    // Safety is asked for the colour at c, while the stone tried next has the colour at a. The
    // value stands if neither a nor b can then be captured.
    if (!safe_for(m, stone_at(c)))
        return 0;
    trial_moves moves;
    if (!moves.play(m, stone_at(a)) || capturable(a) || capturable(b))
        return 0;
    moves.take_back();
    return h.value();
}

int wedge_captures_both_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point p = h.at(0, 1);
    const point q = h.at(0, -1);
    const point r = h.at(-1, 0);
    const int o = stone_at(p);
    // Strings of one dragon are not split by the wedge, and a string in atari needs no wedge to be
    // captured.
    if (same_dragon(p, q) || liberties(p) == 1 || liberties(q) == 1)
        return 0;
    trial_moves moves;
    // The wedging stone must stand on its own before the answer at r; after the answer both p and
    // q have to be capturable, and the smallest of the three values is returned.
    if (!moves.play(m, other_colour(o)) || capturable(m))
        return 0;
    if (!moves.play(r, o) || !capturable(p) || !capturable(q))
        return 0;
    moves.take_back();
    return std::min({h.value(), value_of(p), value_of(q)});
}

int unrescuable_stone_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point p = h.at(-1, -1);
    if (has_attack(p))
        return 0;
    {
        trial_moves moves;
        // A refused move shows no rescue, so the value is kept; a played one cancels it when p can
        // still be saved.
        if (moves.play(m, other_colour(stone_at(p))) && savable(p))
            return 0;
    }
    return std::min(h.value(), value_of(p));
}

int capture_after_exchange_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, 1);
    const point b = h.at(2, 0);
    const point c = h.at(1, 1);
    if (has_attack(a) || liberties(c) == 1)
        return 0;
    if (!captures_after_reply(m, colour, b, a))
        return 0;
    return std::min(h.value(), value_of(a));
}

int capture_after_ko_fill_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(2, 1);
    const point b = h.at(0, 1);
    const point c = h.at(1, 0);
    if (!worm_of(a).ko_mark)
        return 0;
    // The best gain found so far, which stays 0 when a cannot be played or neither string falls.
    // Strings worth 30 and 42 give 25 and 37, so e becomes 37, and the pattern's value caps it.
    int e = 0;
    {
        trial_moves moves;
        if (moves.play(a, colour)) {
            // Whether the string at p falls with m as the attacking move.
            auto falls_at_move = [&](point p) {
                point move = NO_POINT;
                // An attack that starts elsewhere does not count, since the value is to be given
                // to m.
                return attack_string(p.i, p.j, &move.i, &move.j) != READ_FAIL && move == m;
            };
            if (falls_at_move(b))
                e = value_of(b) - 5;
            if (falls_at_move(c))
                e = std::max(e, value_of(c) - 5);
        }
    }
    return std::min(h.value(), e);
}

int capture_after_two_exchanges_helper(const pattern_rec *pattern, int t, int mi, int mj,
                                       int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point p = h.at(-1, -1);
    const point q = h.at(-2, 1);
    const point r = h.at(0, 1);
    {
        trial_moves moves;
        if (!moves.play(m, colour) || !moves.play(p, other_colour(colour)) ||
            !moves.play(r, colour) || !capturable(q))
            return 0;
    }
    return std::min(h.value(), value_of(q));
}

int short_of_liberties_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(1, 0);
    const point b = h.at(1, 1);
    const point c = h.at(0, 1);
    const point d = h.at(1, 2);
    const point e = h.at(-1, 0);
    const point f = h.at(-1, 1);
    if (liberties(a) != 2)
        return 0;
    // Reading is skipped here: e is in atari, or has two liberties and the same colour as f.
    if (liberties(e) == 1 || (liberties(e) == 2 && stone_at(e) == stone_at(f)))
        return h.value();
    const int opp = other_colour(colour);
    {
        trial_moves moves;
        // Four stones alternate, starting with ours on m. The string at e may already be off the
        // board by then, so being gone counts as success too.
        if (!moves.play(m, colour) || !moves.play(b, opp) || !moves.play(c, colour) ||
            !moves.play(d, opp) || !gone_or_capturable(e))
            return 0;
    }
    return h.value();
}

int cut_off_capture_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(1, 2);
    const point b = h.at(2, 1);
    const point c = h.at(-1, 2);
    const point d = h.at(0, 2);
    const point e = h.at(1, 0);
    const point f = h.at(-1, 1);
    const int opp = other_colour(colour);
    if (approxlib(a.i, a.j, colour, 2) == 1)
        return 0;
    {
        trial_moves moves;
        // The string at d is read in the middle of play, after a and b, and must be capturable at
        // that moment; c then continues from the same position.
        if (!moves.play(a, colour) || !moves.play(b, opp) || !capturable(d) ||
            !moves.play(c, colour))
            return 0;
        // With at most one liberty for the opponent at m, the sequence breaks off and the move is
        // worth 0. Otherwise the opponent plays m, we answer at f, and e has to fall.
        if (approxlib(m.i, m.j, opp, 2) <= 1)
            return 0;
        if (!moves.play(m, opp) || !moves.play(f, colour) || !capturable(e))
            return 0;
    }
    return h.value();
}

int capture_after_reply_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point p = h.at(0, 2);
    const point q = h.at(0, -1);
    if (has_attack(p) || !captures_after_reply(m, colour, q, p))
        return 0;
    return h.value();
}

int capture_threat_beside_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    return capture_threat(h, h.at(0, -1));
}

int capture_threat_above_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    return capture_threat(h, h.at(-1, 0));
}

int atari_string_stays_lost_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point p = h.at(1, 1);
    // The string is in atari already, so the move keeps its value only if p stays beyond saving
    // after it.
    if (liberties(p) != 1)
        return 0;
    {
        trial_moves moves;
        if (!moves.play(m, colour) || savable(p))
            return 0;
    }
    return h.value();
}

int net_capture_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, 1);
    const point b = h.at(0, -1);
    if (!is_stone_colour(stone_at(a)) || approxlib(a.i, a.j, stone_at(a), 3) > 2)
        return 0;
    // The liberty is copied at once, because a later approxlib call would replace the list. It is
    // the first one found for a, and serves as the opponent's reply below.
    const point liberty = found_liberty(0);
    if (has_attack(a) || has_attack(b))
        return 0;
    if (!captures_after_reply(m, colour, liberty, b))
        return 0;
    return std::min({h.value(), value_of(a), value_of(b)});
}

int unfillable_liberty_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(1, -1);
    const point b = h.at(1, 0);
    if (liberties(a) <= 1 || liberties(b) != 2)
        return 0;
    // The count is not used; the call is made for the list of liberties that liberty_other_than
    // reads.
    approxlib(b.i, b.j, other_colour(colour), 3);
    const point liberty = liberty_other_than(m);
    // The value stands when our stone on the other liberty of b would have just one liberty
    // itself. NO_POINT is tested first to keep it out of approxlib.
    if (liberty == NO_POINT || approxlib(liberty.i, liberty.j, colour, 2) != 1)
        return 0;
    return std::min(h.value(), value_of(a));
}

int weakens_neighbour_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, -1);
    const point b = h.at(2, -1);
    const point c = h.at(1, -1);
    if (liberties(c) <= 1 || liberties(b) != 2)
        return 0;
    {
        trial_moves moves;
        if (!moves.play(m, colour) || !capturable(a))
            return 0;
    }
    return std::min(h.value(), value_of(a));
}

int edge_atari_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, 1);
    const point b = h.at(-1, 1);
    const point c = h.at(1, 1);
    const point d = h.at(0, -1);
    const int opp = other_colour(colour);
    // The point c can lie beyond the edge, so the tests of it below look at this flag first.
    const bool c_on_board = on_board(c.i, c.j);
    approxlib(a.i, a.j, opp, 2);
    const point liberty = liberty_other_than(m);
    bool captured = false;
    {
        trial_moves moves;
        // Neither b nor c may be capturable once m is played. A refused reply on the other liberty
        // counts as a capture, just like a string at a that can still be taken after the reply.
        if (moves.play(m, colour) && !capturable(b) && !(c_on_board && capturable(c)))
            captured = !moves.play(liberty, opp) || capturable(a);
    }
    int v = captured ? h.value() : 0;
    // The deductions add up: a value of 50 drops to 30 for a lone stone, and to 10 if the eye test
    // below applies as well.
    if (worm_of(a).size == 1)
        v -= 20;
    const eye_data &eye_d = eye_table_of(opp)[d.i][d.j];
    // The marginal flag of m is used as a number: when m is marginal itself, one marginal
    // neighbour of d is allowed for, and this part of the test needs two.
    if (eye_d.marginal || eye_d.marginal_neighbor_count > eye_table_of(opp)[m.i][m.j].marginal)
        v -= 20;
    // This comes last and overrides the sum: one or two stones at a between dead dragons that
    // h.connection does not join are worth 0.
    if (worm_of(a).size <= 2 && c_on_board && dragon_of(b).status == DEAD &&
        dragon_of(c).status == DEAD && h.connection(b, c) == 0)
        return 0;
    return v;
}

int double_threat_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, 2);
    const point b = h.at(-1, 1);
    const point c = h.at(1, 1);
    {
        trial_moves moves;
        // The string at a must be capturable and one of b or c with it, so a single answer has two
        // threats to meet.
        if (!moves.play(m, colour) || !capturable(a) || !(capturable(b) || capturable(c)))
            return 0;
    }
    return h.value();
}

int dead_group_capture_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point b = h.at(-1, 1);
    const point c = h.at(0, -1);
    const point d = h.at(-2, 0);
    if (dragon_of(d).status != DEAD || !captures_after_reply(m, colour, b, c))
        return 0;
    return h.value();
}

int opponent_move_kills_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point a = h.at(-2, 0);
    const point b = h.at(-1, -1);
    // The result is compared with READ_SUCCESS itself, so a recorded attack with another result
    // still goes on to the reading.
    if (liberties(a) > 3 || worm_of(a).attack_result == READ_SUCCESS)
        return 0;
    {
        trial_moves moves;
        // The stone tried is the other side's at b, and the pattern's move stays off the board:
        // the value stands when that stone would leave a lost.
        if (!moves.play(b, other_colour(colour)) || !capturable(a) || savable(a))
            return 0;
    }
    return h.value();
}

int weak_group_capture_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(-1, 1);
    const point b = h.at(0, 2);
    const dragon_data &group = dragon_of(b);
    // Counted in half eyes: one eye and a half make 3 and pass, while two eyes make 4 and no eyes
    // make 0, and both fail.
    const int eyes = group.half_eyes + 2 * group.genus;
    if (eyes < 1 || eyes > 3 || group.escape_route > 5)
        return 0;
    // The point a is both reply and target: the stone the opponent puts there must itself be
    // capturable.
    if (!captures_after_reply(m, colour, a, a))
        return 0;
    return std::min(h.value(), group.value);
}

} // namespace stonewit
