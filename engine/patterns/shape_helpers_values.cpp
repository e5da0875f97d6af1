// Helpers of the shape database that weigh the pattern's move from the worm
// and dragon records, and the ones that cap it by the connection it makes.
#include "analysis/eyes.h"
#include "patterns/helpers.h"
#include "patterns/shape_helper_frame.h"

#include <algorithm>

namespace stonewit {

namespace {

// Whether m is the empty point of a ko shape that the colour can take safely.
bool safe_ko_point(point m, int colour) { return worm_of(m).ko_mark && safe_for(m, colour); }

// The points A (0, -1), B (-1, 0), D (0, 2), E (-1, 1) of the ko patterns'
// connections, with C (1, 0) and F (1, 1) on the other side.
struct ko_connection_points {
    point a, b, c, d, e, f;
    explicit ko_connection_points(const helper_placement &h)
        : a(h.at(0, -1)), b(h.at(-1, 0)), c(h.at(1, 0)), d(h.at(0, 2)), e(h.at(-1, 1)),
          f(h.at(1, 1))
    {
    }
};

// With the opponent at A, own at the move and the opponent at B: when
// neither of his wedges can be captured, the move is worth the pattern's
// value if C or D is empty, else at most the connection of C and D.
int wedge_keeps_connection(const helper_placement &h)
{
    const point m = h.move;
    const int colour = h.own;
    const point a = h.at(-1, 0);
    const point b = h.at(0, -1);
    const point c = h.at(-1, -1);
    const point d = h.at(0, 1);
    const int opp = other_colour(colour);
    bool open_side = false;
    {
        trial_moves moves;
        if (!moves.play(a, opp) || !moves.play(m, colour) || !moves.play(b, opp))
            return 0;
        if (stone_at(a) == EMPTY || capturable(a) || capturable(b))
            return 0;
        open_side = stone_at(c) == EMPTY || stone_at(d) == EMPTY;
    }
    if (open_side)
        return h.value();
    return std::min(h.value(), h.connection(c, d));
}

} // namespace

int cutting_stone_size_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point p = h.at(0, 1);
    const point q = h.at(-1, 0);
    if (liberties(q) <= 2 || liberties(p) >= 3)
        return 0;
    const worm_data &cutter = worm_of(q);
    const int weight = cutter.cutstone >= CUTTING             ? cutter.size + 88
                       : cutter.cutstone == POTENTIAL_CUTTING ? 4 * cutter.size + 65
                                                              : 8 * cutter.size;
    return std::min(weight, h.value());
}

int edge_liberties_value_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const int count = liberties(h.at(0, -1));
    const int value = h.value();
    return count == 2 ? value : count == 3 ? value - 20 : value - 40;
}

int eyeless_string_value_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point a = helper_placement(pattern, t, mi, mj, colour).at(0, -2);
    if (liberties(a) != 3)
        return 0;
    const int genus = dragon_of(a).genus;
    return genus == 0 ? 120 : genus == 1 ? 75 : 30;
}

int ko_double_connection_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    if (!safe_ko_point(m, colour))
        return 0;
    const ko_connection_points k(h);
    const int x = std::max(h.connection(k.a, k.b), h.connection(k.a, k.c));
    const int y = std::max(h.connection(k.d, k.e), h.connection(k.d, k.f));
    return std::min(h.value(), (x + y) / 2);
}

int ko_connection_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    if (!safe_ko_point(m, colour))
        return 0;
    const ko_connection_points k(h);
    return std::min(h.value(), (h.connection(k.a, k.b) + h.connection(k.d, k.e)) / 2);
}

// Its tests (A defendable with m as its attack point, the stone at m not
// capturable, no snapback) can only lead to a connection value capped at 0,
// since dragon_pair_value is never negative; the database has always given
// this move weight 0, and so does the helper.
int snapback_cut_helper(const pattern_rec *, int, int, int, int) { return 0; }

int two_half_eyes_at_stake_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point p = h.at(1, -1);
    const point q = h.at(1, 0);
    const point r = h.at(1, 1);
    const dragon_data &group = dragon_of(q);
    if (group.half_eyes + 2 * group.genus != 4 || half_eye_table[p.i][p.j].kind != HALF_EYE ||
        half_eye_table[r.i][r.j].kind != HALF_EYE)
        return 0;
    return h.value();
}

int wedge_keeps_connection_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    return wedge_keeps_connection(helper_placement(pattern, t, mi, mj, colour));
}

int wedge_keeps_connection_below_helper(const pattern_rec *pattern, int t, int mi, int mj,
                                        int colour)
{
    const point below = helper_placement(pattern, t, mi, mj, colour).at(1, 0);
    return wedge_keeps_connection(helper_placement(pattern, t, below.i, below.j, colour));
}

int denies_safe_reply_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(-1, 0);
    const point b = h.at(2, 0);
    const point c = h.at(1, 0);
    {
        trial_moves moves;
        if (!moves.play(m, colour) || safe_for(c, other_colour(colour)))
            return 0;
    }
    return std::min(h.value(), h.connection(a, b));
}

} // namespace stonewit
