// The helpers of shape patterns that join our dragons or keep them joined: the
// move is worth the dragons it connects, but only when the opponent's cut or
// wedge there would work and our connection itself holds.
#include "board/fatal.h"
#include "board/trace.h"
#include "patterns/helpers.h"
#include "patterns/shape_helper_frame.h"

#include <algorithm>
#include <cstring>

namespace stonewit {

namespace {

// The record of a connection pattern, by name. Its helper finds its points
// from the move through the record's move offset.
const pattern_rec &connection_pattern(const char *name)
{
    // The walk ends at the record with null elements, so the database must keep that terminator.
    // Names are compared exactly and the first match wins.
    for (const pattern_rec *p = connection_db; p->elements != nullptr; p++)
        if (std::strcmp(p->name, name) == 0)
            return *p;
    // Nothing is returned after this call, so it must not come back; a renamed or removed
    // connection pattern ends here on the first lookup.
    fatal_error(EXIT_BROKEN_PRECONDITION, "connection pattern missing");
}

// Whether the opponent's cut at `cut`, beside his stone, would work (the
// helper of connection pattern "12" in this placement's orientation).
bool cut_beside_stone_works(const helper_placement &h, point cut)
{
    // Looked up on the first call only; later calls reuse the reference, which stays valid because
    // connection_db is a constant table.
    static const pattern_rec &cut_pattern = connection_pattern("12");
    // The cut point goes in as the move, and the shape pattern's own transformation is passed on.
    // The shape pattern must therefore be drawn in the same orientation as pattern "12" for the
    // helper to find the right stones.
    return connection_helper_12(&cut_pattern, h.transformation, cut.i, cut.j, h.own) != 0;
}

// Whether the opponent's cut at the move, between three of our stones, would
// work (the helper of connection pattern "6").
bool cut_between_stones_works(const helper_placement &h)
{
    static const pattern_rec &cut_pattern = connection_pattern("6");
    return connection_helper_6(&cut_pattern, h.transformation, h.move.i, h.move.j, h.own) != 0;
}

// Our stone on the move, the opponent's wedge and our block: whether the
// wedge breaks through, taking our stone on the move or the one at `link`.
// A refused move ends the line without a break.
bool wedge_breaks_through(const helper_placement &h, point wedge, point block, point link)
{
    // The return value is worked out before this object is destroyed, so the reads below still see
    // all three stones, and the board is restored on each way out.
    trial_moves moves;
    if (!moves.play(h.move, h.own) || !moves.play(wedge, h.opp) || !moves.play(block, h.own))
        return false;
    // A string already taken off the board counts as lost too; capturable alone would answer false
    // for the emptied point.
    return gone_or_capturable(link) || gone_or_capturable(h.move);
}

// The opponent's wedge on the move, our block at `block` and his push at
// `push`; then our two ways to close the line at `first` and `second`:
// whether one of his stones there can be captured after he answers. A
// refused move ends its line without that result.
bool wedge_stone_captured(const helper_placement &h, point block, point push, point first,
                          point second)
{
    // These three moves stay on the board under both closing attempts. The closing moves sit in
    // objects created later and so destroyed earlier, which keeps the pops in reverse order of
    // play.
    trial_moves line;
    if (!line.play(h.move, h.opp) || !line.play(block, h.own) || !line.play(push, h.opp))
        return false;
    {
        // The inner scope takes the first attempt back before the second starts, so both are read
        // from the same position.
        trial_moves close;
        if (close.play(first, h.own) && close.play(second, h.opp) && capturable(second))
            return true;
    }
    // The same two points with the colours swapped: we close at `second`, he answers at `first`,
    // and his stone there is the target.
    trial_moves close;
    return close.play(second, h.own) && close.play(first, h.opp) && capturable(first);
}

bool dead_or_critical(const dragon_data &d) { return d.status == DEAD || d.status == CRITICAL; }

} // namespace

// The move is worth joining the dragons to its left and above it, capped by the pattern's own
// value, and only if the opponent's cut on the move itself would work. The cut is read only when
// there is a value to lose.
int cut_beside_stone_connection_helper(const pattern_rec *pattern, int transformation, int move_i,
                                       int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const int v = std::min(h.connection(h.at(0, -1), h.at(-1, 0)), h.value());
    return v > 0 && cut_beside_stone_works(h, h.move) ? v : 0;
}

// Unlike the helper above, the cut tested here is not on the move but on p4, the point between the
// move and p1. The connecting stone must then leave itself, p1 and p2 uncapturable.
int neighbour_cut_connection_helper(const pattern_rec *pattern, int transformation, int move_i,
                                    int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point p1 = h.at(0, -2);
    const point p2 = h.at(-1, -1);
    const point p4 = h.at(0, -1);
    if (worm_of(p2).liberty_count == 1)
        return 0;
    int v = std::min(h.connection(p1, p2), h.value());
    if (v == 0 || !cut_beside_stone_works(h, p4))
        return 0;
    // The trial stone takes the colour found at p1, not h.own, and the same colour is used for the
    // safety question at the end.
    const int mover = stone_at(p1);
    {
        trial_moves moves;
        if (!moves.play(h.move, mover))
            return 0;
        if (capturable(h.move) || capturable(p1) || capturable(p2))
            v = 0;
    }
    // Asked after the scope has removed the trial stone, because the point must be empty again for
    // the question to make sense.
    return v > 0 && safe_move(h.move.i, h.move.j, mover) ? v : 0;
}

// The move makes two connections at once, and the better one counts, not their sum. With a pattern
// value of 30 and connections worth 12 and 18, the result is min(30, max(12, 18)) = 18.
int double_connection_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                             int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point p = h.at(1, 1);
    {
        // The stone played has the colour of the one at p; if p were empty, play would refuse the
        // colour and the result would be 0.
        trial_moves moves;
        if (!moves.play(h.move, stone_at(p)) || capturable(p))
            return 0;
    }
    return std::min(h.value(),
                    std::max(h.connection(p, h.at(-1, 0)), h.connection(h.at(0, 1), h.at(1, 0))));
}

// Its test (the opponent's wedge, our block and his push hold) would give the
// value of the connection only when that value is not above 0, and a value of
// joining dragons is never negative: the move is worth nothing beyond the
// Shape Seer's bonuses, as the database has always valued it.
int blocked_wedge_connection_helper(const pattern_rec *, int, int, int, int) { return 0; }

// Reads what happens if we leave the move to the opponent: he wedges at p, we block below the
// move, he takes the move. The connection has value only if both his stones survive that.
int opponent_wedge_connection_helper(const pattern_rec *pattern, int transformation, int move_i,
                                     int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point p = h.at(1, -1);
    {
        trial_moves moves;
        if (!moves.play(p, h.opp) || !moves.play(h.at(1, 0), h.own) || !moves.play(h.move, h.opp))
            return 0;
        // Our block may already have captured the wedge at p, and capturable is false on an empty
        // point, so emptiness is tested first.
        if (stone_at(p) == EMPTY || capturable(p) || capturable(h.move))
            return 0;
    }
    return std::min(h.value(), h.connection(h.at(-1, 0), h.at(1, -2)));
}

// Colours here follow the stone at c, called o. With an o stone added at a, the other colour tries
// each of h.move and b in turn and o answers on the remaining point; c and the answering stone
// must survive both lines.
int protected_connection_helper(const pattern_rec *pattern, int transformation, int move_i,
                                int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(1, -1);
    const point b = h.at(2, 0);
    const point c = h.at(1, -2);
    const int o = stone_at(c);
    // Read before the stone at a goes down, since value() needs the board without trial moves.
    const int v = std::min(h.connection(h.at(0, -1), h.at(2, -1)), h.value());
    if (v == 0)
        return 0;
    // Stays on the board through both lines below and is popped last, after the moves of either
    // line.
    trial_moves protect;
    if (!protect.play(a, o))
        return 0;
    {
        trial_moves moves;
        if (!moves.play(h.move, other_colour(o)) || !moves.play(b, o) || gone_or_capturable(c) ||
            gone_or_capturable(b))
            return 0;
    }
    trial_moves moves;
    if (!moves.play(b, other_colour(o)) || !moves.play(h.move, o) || gone_or_capturable(c) ||
        gone_or_capturable(h.move))
        return 0;
    return v;
}

// Joins the dragons above and below the move, and counts only if the opponent's cut on the move
// itself would work.
int three_stone_cut_connection_helper(const pattern_rec *pattern, int transformation, int move_i,
                                      int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const int v = std::min(h.connection(h.at(-1, 0), h.at(1, 0)), h.value());
    return v > 0 && cut_between_stones_works(h) ? v : 0;
}

// Tries the capture first: if our move leaves the string at r lost, the result is the value of
// that string. Otherwise the opponent cuts at s, and the result depends on whether his cutting
// stone stands.
int capture_or_connect_helper(const pattern_rec *pattern, int transformation, int move_i,
                              int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point q = h.at(-1, 1);
    const point r = h.at(0, 1);
    const point s = h.at(-1, 0);
    if (worm_of(q).liberty_count <= 1 || attackable(worm_of(h.at(-2, 1))) || attackable(worm_of(r)))
        return 0;
    trial_moves moves;
    if (!moves.play(h.move, h.own))
        return 0;
    if (gone_or_capturable(r)) {
        // The moves come off before value() is asked; the destructor then finds nothing left to
        // undo.
        moves.take_back();
        return std::min(h.value(), worm_of(r).value);
    }
    if (!moves.play(s, h.opp))
        return 0;
    // The answer has to be kept before the moves come off, because s is empty afterwards.
    const bool cut_holds = !capturable(s);
    moves.take_back();
    // If the cutting stone can be captured, the move keeps at most 20. With a pattern value of 35
    // and a connection worth 28, a cut that holds gives 28 and one that fails gives 20.
    return cut_holds ? std::min(h.value(), h.connection(q, h.at(-2, 0))) : std::min(h.value(), 20);
}

int threatened_cut_connection_helper(const pattern_rec *pattern, int transformation, int move_i,
                                     int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(2, -1);
    const point b = h.at(1, -1);
    // No sequence is played here: the opponent must be able to play safely at b, and our side
    // counts only when the string at a has three or more liberties.
    if (!safe_move(b.i, b.j, h.opp) || worm_of(a).liberty_count <= 2)
        return 0;
    return std::min(h.value(), h.connection(a, h.at(0, -2)));
}

// Follows an exchange of up to six moves and lowers or replaces the value as each opposing stone
// proves to stand. With e_value 12, f_value 9 and a string at f worth 15, a fall of a or c gives
// 12; if both stand but f falls, the result is max(9, 15) = 15; otherwise it is 0.
int cut_exchange_connection_helper(const pattern_rec *pattern, int transformation, int move_i,
                                   int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(0, -2);
    const point c = h.at(1, 0);
    const point f = h.at(0, 1);
    const int e_value = h.connection(h.at(-1, -1), h.at(1, -1));
    const int f_value = h.connection(f, h.at(0, -1));
    // Stays 0 if either of the first two moves is refused.
    int g = 0;
    {
        trial_moves moves;
        if (moves.play(h.move, h.own) && moves.play(a, h.opp)) {
            g = std::max(e_value, f_value);
            if (stone_at(a) != EMPTY && !capturable(a)) {
                if (!moves.play(h.at(-1, 0), h.own) || !moves.play(c, h.opp)) {
                    g = 0;
                } else if (!gone_or_capturable(c)) {
                    // Cleared before the last two moves, so that a refused move or a surviving f
                    // leaves 0.
                    g = 0;
                    if (moves.play(h.at(1, 1), h.own) && moves.play(h.at(2, 0), h.opp) &&
                        gone_or_capturable(f))
                        g = std::max(f_value, worm_of(f).value);
                }
            }
        }
    }
    return std::min(g, h.value());
}

int wide_break_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                      int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    trace("in wide_break_helper at %m\n", move_i, move_j);
    const point b = h.at(-1, 1);
    const point c = h.at(-1, 2);
    const point d = h.at(0, 1);
    const int v = std::min(h.value(), h.connection(h.at(-1, 0), h.at(0, 2)));
    if (v == 0)
        return 0;
    // The opponent may wedge at b or at d and we block on the other point; the link at c has to
    // hold both times. Each call restores the board, so the second line does not depend on the
    // first.
    if (wedge_breaks_through(h, b, d, c) || wedge_breaks_through(h, d, b, c))
        return 0;
    return v;
}

int block_then_connect_helper(const pattern_rec *pattern, int transformation, int move_i,
                              int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point c = h.at(1, 1);
    {
        trial_moves moves;
        // The order matters: c is read after our move but before the opponent's reply, and the
        // string to the right of the move only after that reply.
        if (!moves.play(h.move, h.own) || capturable(c) || !moves.play(h.at(2, 0), h.opp) ||
            !gone_or_capturable(h.at(0, 1)))
            return 0;
    }
    // The bonus of 5 is added before the cap. A connection worth 10 gives 15 under a pattern value
    // of 20, but 12 under a pattern value of 12.
    return std::min(h.value(), h.connection(c, h.at(0, -1)) + 5);
}

int rescue_connection_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                             int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point nw = h.at(-1, -1), n = h.at(-1, 0), ne = h.at(-1, 1);
    const point w = h.at(0, -1), e = h.at(0, 1);
    const point sw = h.at(1, -1), s = h.at(1, 0), se = h.at(1, 1);
    const dragon_data &west = dragon_of(w);
    const dragon_data &east = dragon_of(e);
    // One neighbour must not be dead while the other is dead or critical and has no ko mark. Two
    // critical dragons can qualify, two dead ones never do.
    const bool east_saved =
        west.status != DEAD && worm_of(e).ko_mark == 0 && dead_or_critical(east);
    const bool west_saved =
        east.status != DEAD && worm_of(w).ko_mark == 0 && dead_or_critical(west);
    if (!east_saved && !west_saved)
        return 0;
    // The pattern may stand on the edge: a point off the board holds nothing.
    auto holds = [](point p, int c) { return on_board(p.i, p.j) && worm_of(p).color == c; };
    if (holds(nw, h.own) && !holds(n, h.opp) && !holds(ne, h.opp))
        return 0;
    if (holds(sw, h.own) && !holds(s, h.opp) && !holds(se, h.opp))
        return 0;
    if (approxlib(h.move.i, h.move.j, h.opp, 2) == 1)
        return 0;
    // A point off the board passes these tests, but no trial move can be played there, so the
    // wedge line then answers false and does not reject the move.
    if (!holds(nw, h.opp) && !holds(n, h.opp) && !holds(ne, h.opp) && !holds(s, h.opp) &&
        wedge_stone_captured(h, n, s, nw, ne))
        return 0;
    // The same reading mirrored to the other side: our block at s, his push at n.
    if (!holds(sw, h.opp) && !holds(s, h.opp) && !holds(se, h.opp) && !holds(n, h.opp) &&
        wedge_stone_captured(h, s, n, sw, se))
        return 0;
    return std::min(h.connection(w, e), h.value());
}

int connection_against_push_helper(const pattern_rec *pattern, int transformation, int move_i,
                                   int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point b = h.at(-1, 1);
    const point c = h.at(-1, 0);
    if (worm_of(b).liberty_count == 1 || worm_of(c).liberty_count == 1)
        return 0;
    {
        trial_moves moves;
        if (!moves.play(h.move, h.own) || !moves.play(h.at(0, 1), h.opp))
            return 0;
        const bool b_falls = capturable(b);
        const bool move_falls = capturable(h.move);
        // After the push it is our turn and one reply can save only one string. The connection
        // holds if at most one of b and the move can be captured and that one can be saved; if
        // both can be captured it fails.
        const bool holds =
            (!b_falls && (!move_falls || savable(h.move))) || (!move_falls && savable(b));
        if (!holds)
            return 0;
    }
    return std::min(h.connection(c, h.at(1, 1)), h.value());
}

int connection_against_wedge_helper(const pattern_rec *pattern, int transformation, int move_i,
                                    int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(0, 1);
    const point b = h.at(1, 1);
    const point c = h.at(1, 2);
    if (worm_of(c).liberty_count == 2)
        return 0;
    const int v = std::min(h.connection(h.at(1, 0), h.at(-1, 1)), h.value());
    if (v == 0)
        return 0;
    // Our move stays down for both wedge lines. If it is refused, the value is returned unreduced,
    // whereas a refused move in the lines below gives 0.
    trial_moves first;
    if (!first.play(h.move, h.own))
        return v;
    {
        trial_moves moves;
        if (!moves.play(a, h.opp) || !moves.play(b, h.own) || capturable(b) || capturable(h.move))
            return 0;
    }
    trial_moves moves;
    if (!moves.play(b, h.opp) || !moves.play(a, h.own) || !moves.play(h.at(0, 2), h.opp))
        return 0;
    const bool move_falls = capturable(h.move);
    // The line fails if c and the move can both be captured, or if the only one in danger cannot
    // be saved. If c can be captured but also saved and the move stands, the second half is false
    // and v is kept.
    if ((capturable(c) || (move_falls && !savable(h.move))) && (!savable(c) || move_falls))
        return 0;
    return v;
}

int edge_connection_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                           int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(1, 1);
    bool holds = false;
    bool a_dies = false;
    {
        trial_moves moves;
        if (!moves.play(h.move, h.own))
            return 0;
        // Both answers are read with our stone on the move and kept, since the value and the
        // attack point are dealt with after it is taken back.
        holds = !capturable(h.at(-1, 1));
        a_dies = capturable(a) && !savable(a);
    }
    const int v = holds ? std::min(h.connection(a, h.at(-2, 1)), h.value()) : 0;
    // Does not depend on v: the attack point is set even when the connection fails and the helper
    // returns 0.
    if (a_dies)
        set_attack_point(a, h.move);
    return v;
}

} // namespace stonewit
