// Helpers of the shape database that weigh the pattern's move from the worm
// and dragon records, and the ones that cap it by the connection it makes.
#include "analysis/eyes.h"
#include "patterns/helpers.h"
#include "patterns/shape_helper_tools.h"

namespace stonewit {

using namespace shape_helper;

namespace {

// Whether m is the empty point of a ko shape that the colour can take safely.
bool safe_ko_point(point m, int colour) { return worm_of(m).ko_mark && safe_for(m, colour); }

// The points A (0, -1), B (-1, 0), D (0, 2), E (-1, 1) of the ko patterns'
// connections, with C (1, 0) and F (1, 1) on the other side.
struct ko_connection_points {
    point a, b, c, d, e, f;
    ko_connection_points(point m, int t)
        : a(at(0, -1, m, t)), b(at(-1, 0, m, t)), c(at(1, 0, m, t)), d(at(0, 2, m, t)),
          e(at(-1, 1, m, t)), f(at(1, 1, m, t))
    {
    }
};

// With the opponent at A, own at m and the opponent at B: when neither of
// his wedges can be captured, the move is worth pv if C or D is empty, else
// at most the connection of C and D.
int wedge_keeps_connection(const pattern_rec *pattern, point m, int t, int colour)
{
    const point a = at(-1, 0, m, t);
    const point b = at(0, -1, m, t);
    const point c = at(-1, -1, m, t);
    const point d = at(0, 1, m, t);
    const int opp = other_colour(colour);
    bool open_side = false;
    {
        trial_sequence moves;
        if (!moves.play(a, opp) || !moves.play(m, colour) || !moves.play(b, opp))
            return 0;
        if (!holds_stone(a) || att(a) || att(b))
            return 0;
        open_side = !holds_stone(c) || !holds_stone(d);
    }
    if (open_side)
        return pv(pattern, m, colour);
    return std::min(pv(pattern, m, colour), conn(c, d, m));
}

} // namespace

int cutting_stone_size_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point p = at(0, 1, m, t);
    const point q = at(-1, 0, m, t);
    if (libs(q) <= 2 || libs(p) >= 3)
        return 0;
    const worm_data &cutter = worm_of(q);
    const int weight = cutter.cutstone >= CUTTING             ? cutter.size + 88
                       : cutter.cutstone == POTENTIAL_CUTTING ? 4 * cutter.size + 65
                                                              : 8 * cutter.size;
    return std::min(weight, pv(pattern, m, colour));
}

int edge_liberties_value_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const int liberties = libs(at(0, -1, m, t));
    const int value = pv(pattern, m, colour);
    return liberties == 2 ? value : liberties == 3 ? value - 20 : value - 40;
}

int eyeless_string_value_helper(const pattern_rec *, int t, int mi, int mj, int)
{
    const point a = at(0, -2, {mi, mj}, t);
    if (libs(a) != 3)
        return 0;
    const int genus = dragon_of(a).genus;
    return genus == 0 ? 120 : genus == 1 ? 75 : 30;
}

int ko_double_connection_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    if (!safe_ko_point(m, colour))
        return 0;
    const ko_connection_points k(m, t);
    const int x = std::max(conn(k.a, k.b, m), conn(k.a, k.c, m));
    const int y = std::max(conn(k.d, k.e, m), conn(k.d, k.f, m));
    return std::min(pv(pattern, m, colour), (x + y) / 2);
}

int ko_connection_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    if (!safe_ko_point(m, colour))
        return 0;
    const ko_connection_points k(m, t);
    return std::min(pv(pattern, m, colour), (conn(k.a, k.b, m) + conn(k.d, k.e, m)) / 2);
}

// Its tests (A defendable with m as its attack point, the stone at m not
// capturable, no snapback) can only lead to a connection value capped at 0,
// since dragon_pair_value is never negative; the database has always given
// this move weight 0, and so does the helper.
int snapback_cut_helper(const pattern_rec *, int, int, int, int) { return 0; }

int two_half_eyes_at_stake_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point p = at(1, -1, m, t);
    const point q = at(1, 0, m, t);
    const point r = at(1, 1, m, t);
    const dragon_data &group = dragon_of(q);
    if (group.half_eyes + 2 * group.genus != 4 || half_eye_table[p.i][p.j].kind != HALF_EYE ||
        half_eye_table[r.i][r.j].kind != HALF_EYE)
        return 0;
    return pv(pattern, m, colour);
}

int wedge_keeps_connection_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    return wedge_keeps_connection(pattern, {mi, mj}, t, colour);
}

int wedge_keeps_connection_below_helper(const pattern_rec *pattern, int t, int mi, int mj,
                                        int colour)
{
    return wedge_keeps_connection(pattern, at(1, 0, {mi, mj}, t), t, colour);
}

int denies_safe_reply_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(-1, 0, m, t);
    const point b = at(2, 0, m, t);
    const point c = at(1, 0, m, t);
    {
        trial_sequence moves;
        if (!moves.play(m, colour) || safe_for(c, other_colour(colour)))
            return 0;
    }
    return std::min(pv(pattern, m, colour), conn(a, b, m));
}

} // namespace stonewit
