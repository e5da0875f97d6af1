// The helpers of shape patterns about cuts, blocks and the strings at stake
// beside them: a short exchange is read out, and the move keeps its value
// only when the strings fall or survive as the shape promises.
#include "analysis/worms.h"
#include "patterns/helpers.h"
#include "patterns/shape_helper_frame.h"

#include <algorithm>

namespace stonewit {

namespace {

// Weight of an edge move from the status of the dragon beside it: full for
// an unsettled dragon, 15 less for a living one, nothing otherwise.
int by_neighbour_status(int value, int status)
{
    if (status == UNKNOWN)
        return value;
    if (status == ALIVE)
        return std::max(value - 15, 0);
    return 0;
}

} // namespace

// Puts the opponent on the move point and answers at (-1, 0), then looks at the diagonals a and c.
// Where approxlib gives the opponent fewer than two liberties on one diagonal, the value survives
// only if the opponent can play the other and hold it. When both counts reach two, nothing more is
// read.
int cutting_wedge_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                         int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(-1, -1);
    const point c = h.at(-1, 1);
    {
        trial_moves moves;
        // A refused opponent stone leaves the value whole, as there is no exchange to read; a
        // refused reply of ours gives 0 instead.
        if (!moves.play(h.move, h.opp))
            return h.value();
        if (!moves.play(h.at(-1, 0), h.own))
            return 0;
        if (approxlib(a.i, a.j, h.opp, 3) < 2) {
            // This trial is nested so that it ends with its block: the test of c below must start
            // without the extra stone.
            trial_moves extension;
            if (!extension.play(c, h.opp) || gone_or_capturable(c))
                return 0;
        }
        if (approxlib(c.i, c.j, h.opp, 3) < 2) {
            trial_moves extension;
            if (!extension.play(a, h.opp) || capturable(a))
                return 0;
        }
    }
    return h.value();
}

int cut_keeps_attack_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                            int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    return captures_after(h, {h.move, h.at(0, 1)}, {h.at(-1, 0)}) ? h.value() : 0;
}

// Reads our move, the opponent's stone at (-1, 0) and ours at (-1, -1). Two things must then hold:
// the stone on the move point is neither gone nor capturable, and the string at (-2, -1) cannot be
// captured.
int cut_holds_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                     int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    {
        trial_moves moves;
        // The chain runs left to right, so all three stones stand before either string is read.
        // Moving a read forward would judge another position.
        if (!moves.play(h.move, h.own) || !moves.play(h.at(-1, 0), h.opp) ||
            !moves.play(h.at(-1, -1), h.own) || gone_or_capturable(h.move) ||
            capturable(h.at(-2, -1)))
            return 0;
    }
    return h.value();
}

int corner_block_attack_helper(const pattern_rec *pattern, int transformation, int move_i,
                               int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point c = h.at(-2, 0);
    // c is the last stone listed and also the target, so the question is whether that fresh stone
    // can be taken.
    return captures_after(h, {h.move, h.at(-1, -1), h.at(-1, 0), c}, {c}) ? h.value() : 0;
}

int lonely_wedge_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                        int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point b = h.at(1, 1);
    if (stone_distance(h.opp, b) <= 7)
        return 0;
    // Fewer than three liberties at (0, 1) settle the matter without reading; from three up, the
    // opponent's own try on the move point must succeed.
    if (worm_of(h.at(0, 1)).liberty_count < 3)
        return h.value();
    {
        trial_moves moves;
        if (!moves.play(h.move, h.opp) || !moves.play(h.at(1, 0), h.own) || !moves.play(b, h.opp) ||
            capturable(b))
            return 0;
    }
    return h.value();
}

int distant_cut_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                       int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    if (stone_distance(h.opp, h.move) > 10)
        return 0;
    {
        trial_moves moves;
        // Nothing is put on the move point: after the exchange at (-1, -1) and (0, -1) it must
        // still be a safe point for the opponent, or the value drops to 0.
        if (!moves.play(h.at(-1, -1), h.opp) || !moves.play(h.at(0, -1), h.own) ||
            !safe_move(h.move.i, h.move.j, h.opp))
            return 0;
    }
    return h.value();
}

int block_or_seal_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                         int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(0, -2);
    const point c = h.at(1, 0);
    bool works = false;
    {
        trial_moves moves;
        if (!moves.play(h.move, h.own) || !moves.play(a, h.opp))
            return 0;
        // The stone at (-1, 0) is tried only when a survives, since the left side of the test
        // decides first. With it in place, the move also works if c is not safe for the opponent.
        works = gone_or_capturable(a) ||
                (moves.play(h.at(-1, 0), h.own) && !safe_move(c.i, c.j, h.opp));
    }
    return works ? h.value() : 0;
}

int corner_atari_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                        int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(0, -1);
    const point b = h.at(1, 0);
    if (worm_of(b).liberty_count == 1)
        return h.value();
    return captures_after(h, {h.move, a}, {a, b}) ? h.value() : 0;
}

int diagonal_attack_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                           int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(-1, 0);
    const worm_data &c = worm_of(h.at(-1, 1));
    if (attackable(c) && !defendable(c))
        return 0;
    bool falls = false;
    {
        trial_moves moves;
        // The stone takes the colour found at a: the value stands when a or (0, 1) can be captured
        // even after that side has played here first.
        if (!moves.play(h.move, stone_at(a)))
            return 0;
        falls = capturable(a) || capturable(h.at(0, 1));
    }
    return falls ? h.value() : 0;
}

int diagonal_keeps_attack_helper(const pattern_rec *pattern, int transformation, int move_i,
                                 int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    return captures_after(h, {h.move, h.at(1, 1)}, {h.at(1, -1)}) ? h.value() : 0;
}

int corner_cut_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                      int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(0, -1);
    const point b = h.at(1, 0);
    const point c = h.at(1, -1);
    if (attackable(worm_of(b)) || worm_of(c).liberty_count == 1 ||
        dragon_of(c).origin == dragon_of(h.at(0, 1)).origin)
        return 0;
    // Reading is needed just for a living dragon at c; with another status the value stands as it
    // is.
    if (dragon_of(c).status == ALIVE && !captures_after(h, {h.move, a}, {a, b}))
        return 0;
    return h.value();
}

int corner_block_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                        int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(0, 1);
    const point b = h.at(1, 1);
    if (attackable(worm_of(b)) || dragon_of(h.at(1, 0)).safety == ALIVE)
        return 0;
    {
        trial_moves moves;
        if (!moves.play(h.move, h.own) || !moves.play(a, h.opp) || capturable(a) || capturable(b))
            return 0;
    }
    return h.value();
}

int edge_keeps_attack_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                             int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point r = h.at(1, 0);
    return captures_after(h, {h.move, r}, {h.at(0, 1), r}) ? h.value() : 0;
}

int edge_hane_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                     int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(1, 0);
    const point b = h.at(-1, 0);
    const int status = dragon_of(h.at(0, -1)).status;
    if (stone_at(b) == h.own && (status == UNKNOWN || status == ALIVE))
        return by_neighbour_status(h.value(), status);
    bool a_falls = false;
    {
        trial_moves moves;
        if (!moves.play(h.move, h.own) || !moves.play(a, h.opp) || !moves.play(b, h.own))
            return 0;
        {
            // The opponent's cut at (1, -1) is tried on top of the three stones and dropped again
            // before a is read. A refused cut does not count against the move.
            trial_moves cut;
            if (cut.play(h.at(1, -1), h.opp) && capturable(h.move))
                return 0;
        }
        a_falls = capturable(a);
    }
    // If a survives, the result is a flat 30, whatever the pattern's value. If it falls, a value
    // of 50 gives 50 beside an unsettled dragon, 35 beside a living one and 0 otherwise.
    return a_falls ? by_neighbour_status(h.value(), status) : 30;
}

int edge_cut_holds_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                          int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    {
        trial_moves moves;
        // The reading leaves the move point empty: it asks whether the string at (-2, 0) outlives
        // the exchange at (-1, -1) and (-1, -2).
        if (!moves.play(h.at(-1, -1), h.opp) || !moves.play(h.at(-1, -2), h.own) ||
            gone_or_capturable(h.at(-2, 0)))
            return 0;
    }
    return h.value();
}

int edge_push_attack_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                            int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    if (worm_of(h.at(-2, 0)).liberty_count < 3)
        return 0;
    return captures_after(h, {h.move, h.at(0, 1)}, {h.at(-1, 0)}) ? h.value() : 0;
}

int edge_block_safety_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                             int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point b = h.at(-1, 1);
    {
        trial_moves moves;
        if (!moves.play(h.move, h.opp) || !moves.play(h.at(-1, 0), h.own) ||
            !safe_move(b.i, b.j, h.opp))
            return 0;
    }
    return h.value();
}

// Plays two stones of ours in a row, as if the opponent had ignored the first. If the string at a
// is then lost, the value is kept whole; if not, a dragon of critical safety still earns up to 70,
// so 90 becomes 70 and 50 stays 50.
int critical_edge_attack_helper(const pattern_rec *pattern, int transformation, int move_i,
                                int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(-1, -1);
    if (worm_of(a).liberty_count == 2)
        return 0;
    const bool critical = dragon_of(a).safety == CRITICAL;
    bool kills = false;
    {
        trial_moves moves;
        if (!moves.play(h.move, h.own))
            return critical ? std::min(h.value(), 70) : 0;
        if (!moves.play(h.at(-1, 0), h.own))
            return 0;
        kills = capturable(a) && !savable(a);
    }
    if (kills)
        return h.value();
    return critical ? std::min(h.value(), 70) : 0;
}

int unsettled_critical_group_helper(const pattern_rec *pattern, int transformation, int move_i,
                                    int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(0, 1);
    const dragon_data &d = dragon_of(a);
    // Status and safety are separate fields: the dragon must be unknown by the one and critical by
    // the other. A string that can simply be attacked does not count here.
    if (d.status == UNKNOWN && d.safety == CRITICAL && !attackable(worm_of(a)))
        return h.value();
    return 0;
}

} // namespace stonewit
