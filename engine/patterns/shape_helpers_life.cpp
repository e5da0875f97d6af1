// The life-and-death helpers of the shape database: they correct the eyes,
// half eyes and status the dragon analysis gave a dragon, for eye shapes
// that the eye spaces alone misjudge. Most return 0 so that only the
// correction remains.
#include "analysis/eyes.h"
#include "patterns/helpers.h"
#include "patterns/shape_helper_frame.h"

#include <algorithm>

namespace stonewit {

namespace {

// The record of p in the eye table of the colour; none for a colour that
// is no stone colour.
const eye_data *eye_record(point p, int colour)
{
    return is_stone_colour(colour) ? &eye_table_of(colour)[p.i][p.j] : nullptr;
}

// p lies in no eye space of the colour.
bool outside_eye_spaces(point p, int colour)
{
    // The table is picked by colour without a test, so the colour must be that of a stone; both
    // callers check is_stone_colour first.
    return eye_table_of(colour)[p.i][p.j].origin.i == -1;
}

// The opponent of the colour can play safely at p, which is empty or does
// not hold the colour.
bool open_to_opponent(point p, int colour)
{
    return stone_at(p) != colour && safe_for(p, other_colour(colour));
}

} // namespace

int capturable_stone_eye_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point a = h.at(0, -1);
    const point b = h.at(-1, 0);
    // The genus goes from 0 to 1 and no further if the shape matches the same dragon again,
    // because the test asks for 0.
    if (has_attack(a) && dragon_of(a).genus == 0 && dragon_of(b).status == CRITICAL)
        change_every_record(a, [](dragon_data &record) { record.genus = 1; });
    return 0;
}

int edge_half_eye_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, -1);
    const point b = h.at(-1, 0);
    const point c = h.at(0, -2);
    const point d = h.at(1, -1);
    const int g = stone_at(d);
    const eye_data *eye = eye_record(a, g);
    // eye_record gives none when d holds no stone, so this test also ensures that g is a stone
    // colour before it is played.
    if (eye == nullptr || eye->max_eyes != 0)
        return 0;
    {
        trial_moves moves;
        // With g on m, the opponent must have no safe move at b; otherwise m would not settle the
        // half eye.
        if (!moves.play(m, g) || safe_for(b, other_colour(g)))
            return 0;
    }
    add_dragon_half_eye(m, c);
    return h.value();
}

int corner_half_eye_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(1, 2);
    const point b = h.at(-1, 0);
    const point c = h.at(1, 0);
    const point d = h.at(0, 1);
    const point e = h.at(0, 2);
    const int l = stone_at(e);
    const eye_data *eye = eye_record(d, l);
    // The point a is tested last because open_to_opponent needs a stone colour, which the null
    // test has established by then. In the trial below, b and c must both become unsafe for the
    // opponent.
    if (eye == nullptr || eye->max_eyes > 0 || open_to_opponent(a, l))
        return 0;
    {
        trial_moves moves;
        if (!moves.play(m, l) || safe_for(b, other_colour(l)) || safe_for(c, other_colour(l)))
            return 0;
    }
    add_dragon_half_eye(m, e);
    return h.value();
}

int unsafe_approach_half_eye_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, -2);
    const point b = h.at(-2, -1);
    const point c = h.at(0, -1);
    const point d = h.at(-2, -2);
    const point e = h.at(-2, 0);
    const int owner = stone_at(b);
    if (!is_stone_colour(owner))
        return 0;
    const int opp = other_colour(owner);
    // Occupied points pass; an empty d or e where the opponent can play safely rules the half eye
    // out.
    if ((stone_at(d) == EMPTY && safe_for(d, opp)) || (stone_at(e) == EMPTY && safe_for(e, opp)))
        return 0;
    if (outside_eye_spaces(c, owner) && !safe_for(a, opp))
        add_dragon_half_eye(m, b);
    return 0;
}

int three_space_half_eye_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, -1);
    const point c = h.at(1, -1);
    const int g = stone_at(a);
    const eye_data *eye = eye_record(c, g);
    // This shape is judged by counts alone, with no stone played: the eye space must have exactly
    // three points, and the record at c exactly two marginal neighbours.
    if (eye == nullptr || eye->esize != 3 || eye->marginal_neighbor_count != 2)
        return 0;
    add_dragon_half_eye(m, a);
    return h.value();
}

int second_eye_half_eye_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(-1, 1);
    const point b = h.at(-1, 2);
    const dragon_data &group = dragon_of(a);
    const eye_data *eye = eye_record(b, stone_at(a));
    // The eye at b has to belong to the dragon of a, and that dragon must have one eye and no half
    // eye, so the addition is its first step beyond one eye.
    if (eye != nullptr && group.genus == 1 && group.half_eyes == 0 &&
        eye->owner_dragon == group.origin && !eye->marginal)
        add_dragon_half_eye(m, a);
    return 0;
}

int two_half_eyes_make_eye_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, 1);
    const point b = h.at(-1, 1);
    const point c = h.at(1, 1);
    // Both half eyes are settled by m: it makes one whole eye.
    auto settled_here = [&](point p) {
        return half_eye_table[p.i][p.j].kind == HALF_EYE && half_eye_table[p.i][p.j].key_point == m;
    };
    const dragon_data &group = dragon_of(a);
    if (group.half_eyes != 2 || group.genus != 0 || !settled_here(b) || !settled_here(c))
        return 0;
    // Counting a half eye as 1 and an eye as 2, the dragon rises from 2 to 3: two halves become
    // one eye and one half, still settled at m.
    change_every_record(a, [&](dragon_data &record) {
        record.half_eyes = 1;
        record.genus = 1;
        record.half_eye_point = m;
    });
    // The dragon is classified after the new counts are stored, and the answer is written in a
    // second pass; asking earlier would judge the old counts.
    const int status = classify_dragon(a);
    change_every_record(a, [&](dragon_data &record) { record.status = status; });
    return 0;
}

int marginal_eye_space_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(1, 0);
    const eye_data *eye = eye_record(m, stone_at(a));
    // The genus must be above 0 because one eye is taken away below: a dragon with one eye and no
    // half eye ends with no eye and one half.
    if (eye != nullptr && eye->esize == 3 && eye->msize == 1 && eye->marginal &&
        dragon_of(a).genus > 0) {
        add_dragon_half_eye(m, a);
        add_dragon_genus(a, -1);
    }
    return 0;
}

int capturable_margin_half_eye_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, -1);
    const point b = h.at(-1, -2);
    const point c = h.at(-1, -3);
    const int owner = stone_at(b);
    // The stone colour is tested first, since outside_eye_spaces relies on it. The string at a
    // must have both an attack and a defence, with m as an attacking move, so that playing m
    // decides its fate.
    if (!is_stone_colour(owner) || !has_attack(a) || !has_defence(a) ||
        !outside_eye_spaces(a, owner) || does_attack(m, a) == 0)
        return 0;
    add_dragon_half_eye(m, b);
    // A marginal c earns the dragon a whole eye besides the half eye.
    if (eye_table_of(owner)[c.i][c.j].marginal)
        add_dragon_genus(b, 1);
    return 0;
}

int moved_half_eye_point_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(-1, 1);
    const point c = h.at(-1, 0);
    const point d = h.at(-1, 2);
    const point e = h.at(1, 1);
    const int o = stone_at(a);
    if (!is_stone_colour(o) || open_to_opponent(c, o) || open_to_opponent(d, o))
        return 0;
    const int opp = other_colour(o);
    // The shift is considered only while e is the recorded point and the opponent could still play
    // safely at m.
    if (dragon_of(a).half_eye_point != e || !safe_for(m, opp))
        return 0;
    {
        trial_moves moves;
        if (!moves.play(m, o) || safe_for(e, opp))
            return 0;
    }
    // Our stone at m makes e unsafe for the opponent, so m does the work of e. The key point moves
    // and the number of half eyes stays as it was.
    change_every_record(a, [&](dragon_data &record) { record.half_eye_point = m; });
    return 0;
}

} // namespace stonewit
