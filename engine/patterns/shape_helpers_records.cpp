// The helpers of shape patterns that correct what the analysis recorded: the
// attack and defence points of worms at stake, the value of a cutting stone,
// and a dragon's lunch that is too small to count.
#include "patterns/helpers.h"
#include "patterns/shape_helper_frame.h"

namespace stonewit {

// The pattern's value is returned whether or not a defence point is recorded; the trial only
// decides whether the record changes.
int opponent_defence_point_helper(const pattern_rec *pattern, int transformation, int move_i,
                                  int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(-1, -1);
    if (attackable(worm_of(a))) {
        bool saved = false;
        {
            trial_moves moves;
            // An opponent stone at the move must be playable and leave the worm at a uncapturable.
            // The answer leaves the block in saved, so the record is written after the trial's
            // scope has closed.
            saved = moves.play(h.move, h.opp) && !capturable(a);
        }
        if (saved)
            set_defense_point(a, h.move);
    }
    return h.value();
}

int attack_and_defence_point_helper(const pattern_rec *pattern, int transformation, int move_i,
                                    int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const point a = h.at(0, 1);
    const point b = h.at(0, 2);
    if (!defendable(worm_of(b)))
        return 0;
    {
        trial_moves moves;
        // If b is empty after the move, the move itself captured it, which passes; a stone still
        // standing there must not be savable.
        if (!moves.play(h.move, h.own) || (stone_at(b) != EMPTY && savable(b)))
            return 0;
    }
    const int v = h.value();
    // A pattern worth nothing leaves both records untouched.
    if (v > 0) {
        if (attackable(worm_of(b)))
            set_attack_point(b, h.move);
        if (defendable(worm_of(a)))
            set_defense_point(a, h.move);
    }
    return v;
}

// Works through the worm record alone: 0 is returned on all paths, so the pattern's own move gets
// no weight from here.
int cutting_stone_value_helper(const pattern_rec *pattern, int transformation, int move_i,
                               int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    int played = 0;
    int captured = 0;
    {
        trial_moves cut;
        if (!cut.play(h.move, h.opp))
            return 0;
        for (point p : {h.at(-1, 2), h.at(1, 2)}) {
            // Each extension has its own trial inside the cut, so the second is read without the
            // first on the board.
            trial_moves extension;
            if (extension.play(p, h.opp)) {
                played++;
                captured += capturable(p) ? 1 : 0;
            }
        }
    }
    // Only this point's record changes.
    worm_data &stone = worm_of(h.at(0, 1));
    // Two extensions played and both capturable make the stone potentially cutting. With one
    // played and captured, or none playable (0 == 0), it is not cutting. If an extension survives,
    // as with two played and one captured, the record stays as it was.
    if (played == 2 && captured == 2) {
        stone.cutstone = POTENTIAL_CUTTING;
        stone.value = 78;
    } else if (played < 2 && captured == played) {
        stone.cutstone = NOT_CUTTING;
        stone.value = 75;
    }
    return 0;
}

int edge_attack_defence_point_helper(const pattern_rec *pattern, int transformation, int move_i,
                                     int move_j, int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    // With fewer than four liberties here, neither point is recorded; from four up both are set
    // without any reading.
    if (worm_of(h.at(-1, -2)).liberty_count < 4)
        return 0;
    set_attack_point(h.at(0, -2), h.move);
    set_defense_point(h.at(0, -1), h.move);
    return h.value();
}

int small_lunch_helper(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                       int colour)
{
    const helper_placement h(pattern, transformation, move_i, move_j, colour);
    const worm_data &prey = worm_of(h.at(-1, 0));
    const dragon_data &eater = dragon_of(h.at(-1, -1));
    if (prey.size > 2 || eater.lunch != prey.origin)
        return 0;
    // The lunch is stored at each point of the dragon, so it has to be cleared at all points
    // sharing this origin, not just at the one the pattern matched.
    const point origin = eater.origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                dragon[i][j].lunch = NO_POINT;
    return 0;
}

} // namespace stonewit
