// The helpers that only let a pattern's value through, or not: moves near the
// opponent and outside our own eye spaces, moves outside the opponent's area,
// and the replies to a handicap opening before the opponent has played.
#include "analysis/eyes.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "patterns/helpers.h"
#include "patterns/shape_helper_frame.h"

namespace stonewit {

namespace {

// The opponent's stones reach the move within 6 points, and the move does
// not fill an eye space of ours.
bool near_opponent_outside_own_eyes(const helper_placement &h)
{
    const int distance = stone_distance(h.opp, h.move);
    if (distance == -1 || distance > 6)
        return false;
    return eye_table_of(h.own)[h.move.i][h.move.j].color != eye_colour_of(h.own);
}

} // namespace

int opponent_nearby_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                           int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    return near_opponent_outside_own_eyes(h) ? h.value() : 0;
}

int outside_opponent_area_helper(const pattern_rec *pattern, int transformation, int move_i,
                                 int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    if (areacolor(h.move) == h.opp)
        return 0;
    return near_opponent_outside_own_eyes(h) ? h.value() : 0;
}

int handicap_reply_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                          int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    return (colours_played & h.opp) != 0 ? -1 : h.value();
}

} // namespace stonewit
