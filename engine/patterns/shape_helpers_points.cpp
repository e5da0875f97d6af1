// Helpers of the shape database that correct the attack and defence points
// the worm analysis recorded, after reading what the pattern's move does.
#include "patterns/helpers.h"
#include "patterns/shape_helper_frame.h"

#include <algorithm>

namespace stonewit {

int attack_point_beside_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, -1);
    const point b = h.at(1, -2);
    if (worm_of(a).attack_point != m || !has_defence(a) || !has_attack(b) || !has_defence(b))
        return 0;
    trial_moves moves;
    if (!moves.play(m, colour))
        return 0;
    // The string at b is lost when m takes it off the board or leaves it with no defence. The
    // trial is taken back before the record is written, and the value is returned even when b
    // holds.
    if (stone_at(b) == EMPTY || !savable(b)) {
        moves.take_back();
        set_attack_point(b, m);
    }
    moves.take_back();
    return h.value();
}

int attack_with_defence_behind_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point p = h.at(1, -1);
    const point q = h.at(1, 1);
    if (has_attack(p))
        return 0;
    {
        trial_moves moves;
        if (!moves.play(m, colour) || !capturable(p) || savable(p))
            return 0;
    }
    set_attack_point(p, m);
    // The point q is taken from the shape; the reading above covers the attack at m.
    set_defense_point(p, q);
    return h.value();
}

int split_strings_defence_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, 1);
    const point b = h.at(0, 2);
    const point c = h.at(1, 1);
    const point d = h.at(1, 2);
    const int o = stone_at(a);
    if (has_attack(b) || has_attack(c) || liberties(d) == 1 || same_dragon(b, c))
        return 0;
    point saving = NO_POINT;
    {
        trial_moves moves;
        // The stone at m must hold while both b and c can be taken. defend_string comes last, with
        // the stone still in place, and its answer is kept in saving for use after the trial.
        if (!moves.play(m, o) || capturable(m) || !capturable(c) || !capturable(b) ||
            defend_string(b.i, b.j, &saving.i, &saving.j) == READ_FAIL)
            return 0;
    }
    // When a can be attacked, its recorded attack point is preferred as the defence of b;
    // otherwise the move found by reading serves.
    const point defence = has_attack(a) ? worm_of(a).attack_point : saving;
    if (defence != NO_POINT)
        set_defense_point(b, defence);
    // Values of 60, 35 and 20 give 20, so the smaller of the two threatened strings limits the
    // gain.
    return std::min({h.value(), value_of(b), value_of(c)});
}

int attack_and_defence_here_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(-2, 0);
    const point b = h.at(-1, 0);
    if (!has_defence(a) || !has_defence(b))
        return 0;
    bool both = false;
    {
        trial_moves moves;
        // Occupancy is asked before each reading, because the move may have taken a string off the
        // board. An empty point at a or b means no.
        both = moves.play(m, colour) && stone_at(a) != EMPTY && !savable(a) &&
               stone_at(b) != EMPTY && !capturable(b);
    }
    const int v = both ? h.value() : 0;
    if (v > 0) {
        set_attack_point(a, m);
        set_defense_point(b, m);
    }
    return v;
}

int needless_attack_point_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, -1);
    const point b = h.at(-1, 1);
    // The recorded attack is dropped when a defends b after all, though no defence is on record.
    if (worm_of(b).attack_point == m && !has_defence(b) && does_defend(a, b) != 0)
        set_attack_point(b, NO_POINT);
    return 0;
}

int failing_defence_point_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(0, -1);
    const point c = h.at(0, 1);
    if (worm_of(a).defense_point != m || liberties(a) != 3)
        return 0;
    bool lost = false;
    {
        trial_moves moves;
        // The other side starts at m and the given colour answers at c. If a is then lost for
        // good, the recorded defence at m has failed and is erased.
        lost = moves.play(m, other_colour(colour)) && moves.play(c, colour) && capturable(a) &&
               !savable(a);
    }
    if (lost)
        set_defense_point(a, NO_POINT);
    return 0;
}

int closer_defence_point_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(1, 2);
    const point b = h.at(1, 3);
    if (worm_of(b).defense_point != a)
        return 0;
    {
        trial_moves moves;
        if (!moves.play(m, colour) || capturable(b))
            return 0;
    }
    set_defense_point(b, m);
    return h.value();
}

int shared_attack_points_helper(const pattern_rec *pattern, int t, int mi, int mj, int colour)
{
    const helper_placement h(pattern, t, mi, mj, colour);
    const point m = h.move;
    const point a = h.at(-1, -1);
    const point b = h.at(1, 0);
    const point c = h.at(1, -2);
    const point d = h.at(0, -2);
    const point e = h.at(1, -1);
    if (liberties(d) <= 1 || liberties(e) <= 1 || liberties(b) == 1)
        return 0;
    // The flags are gathered during the trial and acted on after it, so the records change with
    // the board restored.
    bool b_falls = false;
    bool mark_c = false;
    bool mark_e = false;
    {
        trial_moves moves;
        point attack = NO_POINT;
        // The move m works against b if the attack still succeeds after the answer at a. The
        // attacking move found here is then played to see whether c falls with it.
        b_falls = moves.play(m, colour) && moves.play(a, other_colour(colour)) &&
                  attack_string(b.i, b.j, &attack.i, &attack.j) != READ_FAIL;
        if (b_falls && has_attack(c) && moves.play(attack, colour)) {
            mark_c = stone_at(c) == EMPTY || !savable(c);
            // The string at e counts only when c is marked too and e is still on the board; m then
            // becomes its defence point.
            mark_e = mark_c && stone_at(e) != EMPTY && has_attack(e);
        }
    }
    if (!b_falls)
        return 0;
    set_attack_point(b, m);
    // This value is set for a lone stone at c whether or not c gets a new attack point.
    if (is_lone_stone(c.i, c.j))
        worm_of(c).value = 76;
    if (mark_c)
        set_attack_point(c, m);
    if (mark_e)
        set_defense_point(e, m);
    return 0;
}

} // namespace stonewit
