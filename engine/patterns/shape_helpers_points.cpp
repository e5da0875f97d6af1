// Helpers of the shape database that correct the attack and defence points
// the worm analysis recorded, after reading what the pattern's move does.
#include "patterns/helpers.h"
#include "patterns/shape_helper_tools.h"

namespace stonewit {

using namespace shape_helper;

int attack_point_beside_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(0, -1, m, t);
    const point b = at(1, -2, m, t);
    if (worm_of(a).attack_point != m || !defendable_at(a) || !attackable_at(b) || !defendable_at(b))
        return 0;
    trial_sequence moves;
    if (!moves.play(m, colour))
        return 0;
    if (!holds_stone(b) || !def(b)) {
        moves.take_back();
        set_attack_point(b, m);
    }
    moves.take_back();
    return pv(pattern, m, colour);
}

int attack_with_defence_behind_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point p = at(1, -1, m, t);
    const point q = at(1, 1, m, t);
    if (attackable_at(p))
        return 0;
    {
        trial_sequence moves;
        if (!moves.play(m, colour) || !att(p) || def(p))
            return 0;
    }
    set_attack_point(p, m);
    set_defense_point(p, q);
    return pv(pattern, m, colour);
}

int split_strings_defence_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(0, 1, m, t);
    const point b = at(0, 2, m, t);
    const point c = at(1, 1, m, t);
    const point d = at(1, 2, m, t);
    const int o = by(a);
    if (attackable_at(b) || attackable_at(c) || libs(d) == 1 || same_dragon(b, c))
        return 0;
    point saving = NO_POINT;
    {
        trial_sequence moves;
        if (!moves.play(m, o) || att(m) || !att(c) || !att(b) ||
            defend_string(b.i, b.j, &saving.i, &saving.j) == READ_FAIL)
            return 0;
    }
    const point defence = attackable_at(a) ? worm_of(a).attack_point : saving;
    if (defence != NO_POINT)
        set_defense_point(b, defence);
    return std::min({pv(pattern, m, colour), val(b), val(c)});
}

int attack_and_defence_here_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(-2, 0, m, t);
    const point b = at(-1, 0, m, t);
    if (!defendable_at(a) || !defendable_at(b))
        return 0;
    int v = 0;
    {
        trial_sequence moves;
        if (moves.play(m, colour) && holds_stone(a) && !def(a) && holds_stone(b) && !att(b))
            v = pv(pattern, m, colour);
    }
    if (v > 0) {
        set_attack_point(a, m);
        set_defense_point(b, m);
    }
    return v;
}

int needless_attack_point_helper(const pattern_rec *, int t, int mi, int mj, int)
{
    const point m{mi, mj};
    const point a = at(0, -1, m, t);
    const point b = at(-1, 1, m, t);
    if (worm_of(b).attack_point == m && !defendable_at(b) && does_defend(a, b) != 0)
        set_attack_point(b, NO_POINT);
    return 0;
}

int failing_defence_point_helper(const pattern_rec *, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(0, -1, m, t);
    const point c = at(0, 1, m, t);
    if (worm_of(a).defense_point != m || libs(a) != 3)
        return 0;
    bool lost = false;
    {
        trial_sequence moves;
        lost = moves.play(m, other_colour(colour)) && moves.play(c, colour) && att(a) && !def(a);
    }
    if (lost)
        set_defense_point(a, NO_POINT);
    return 0;
}

int closer_defence_point_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(1, 2, m, t);
    const point b = at(1, 3, m, t);
    if (worm_of(b).defense_point != a)
        return 0;
    {
        trial_sequence moves;
        if (!moves.play(m, colour) || att(b))
            return 0;
    }
    set_defense_point(b, m);
    return pv(pattern, m, colour);
}

int shared_attack_points_helper(const pattern_rec *, int t, int mi, int mj, int colour)
{
    const point m{mi, mj};
    const point a = at(-1, -1, m, t);
    const point b = at(1, 0, m, t);
    const point c = at(1, -2, m, t);
    const point d = at(0, -2, m, t);
    const point e = at(1, -1, m, t);
    if (libs(d) <= 1 || libs(e) <= 1 || libs(b) == 1)
        return 0;
    bool b_falls = false;
    bool mark_c = false;
    bool mark_e = false;
    {
        trial_sequence moves;
        point attack = NO_POINT;
        b_falls = moves.play(m, colour) && moves.play(a, other_colour(colour)) &&
                  attack_string(b.i, b.j, &attack.i, &attack.j) != READ_FAIL;
        if (b_falls && attackable_at(c) && moves.play(attack, colour)) {
            mark_c = !holds_stone(c) || !def(c);
            mark_e = mark_c && holds_stone(e) && attackable_at(e);
        }
    }
    if (!b_falls)
        return 0;
    set_attack_point(b, m);
    if (is_lone_stone(c.i, c.j))
        worm_of(c).value = 76;
    if (mark_c)
        set_attack_point(c, m);
    if (mark_e)
        set_defense_point(e, m);
    return 0;
}

} // namespace stonewit
