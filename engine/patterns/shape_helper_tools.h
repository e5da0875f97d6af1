// What the helpers of the shape database are written with: the points of a
// pattern named by their offset from the move, short reads of the worm and
// dragon records, the tactical questions, and trial sequences that take
// their moves back. Internal to the pattern module.
#pragma once

#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "generators/shape_seer.h"
#include "patterns/patterns.h"
#include "reading/move_effects.h"
#include "reading/reading.h"

#include <algorithm>

namespace stonewit::shape_helper {

// The board point at offset (r, c) from the move m, in the pattern's
// orientation.
inline point at(int r, int c, point m, int transformation)
{
    return transform_offset(r, c, m.i, m.j, transformation);
}

inline bool is_stone_colour(int colour) { return colour == WHITE || colour == BLACK; }

// The colour on the board at p.
inline int by(point p) { return board[p.i][p.j]; }
inline bool holds_stone(point p) { return by(p) != EMPTY; }

inline worm_data &worm_of(point p) { return worm[p.i][p.j]; }
inline dragon_data &dragon_of(point p) { return dragon[p.i][p.j]; }
inline int libs(point p) { return worm_of(p).liberty_count; }
inline int val(point p) { return worm_of(p).value; }
inline bool same_worm(point a, point b) { return worm_of(a).origin == worm_of(b).origin; }
inline bool same_dragon(point a, point b) { return dragon_of(a).origin == dragon_of(b).origin; }
inline bool attackable_at(point p) { return attackable(worm_of(p)); }
inline bool defendable_at(point p) { return defendable(worm_of(p)); }

// The reading questions on the string at p as the board stands; both fail on
// an empty point or one off the board.
inline bool att(point p) { return attack_string(p.i, p.j) != READ_FAIL; }
inline bool def(point p) { return defend_string(p.i, p.j) != READ_FAIL; }
// p is empty or its string can be captured.
inline bool cap(point p) { return !holds_stone(p) || att(p); }

inline bool safe_for(point p, int colour)
{
    return is_stone_colour(colour) && on_board(p.i, p.j) && safe_move(p.i, p.j, colour) != 0;
}

// The value of joining or separating the dragons at a and b by the move m.
inline int conn(point a, point b, point m) { return dragon_pair_value(a, b, m); }

// The pattern's own value of its move.
inline int pv(const pattern_rec *pattern, point m, int colour)
{
    return pattern_value(m, colour, pattern);
}

// Trial moves played for a helper, all taken back when the sequence ends.
class trial_sequence {
public:
    trial_sequence() = default;
    ~trial_sequence() { take_back(); }
    trial_sequence(const trial_sequence &) = delete;
    trial_sequence &operator=(const trial_sequence &) = delete;

    // Plays the move; false (nothing played) when the move stack refuses it
    // or the colour is no stone colour.
    bool play(point p, int colour)
    {
        if (!is_stone_colour(colour) || !on_board(p.i, p.j) ||
            !push_move(p.i, p.j, colour, "helper"))
            return false;
        played++;
        return true;
    }

    void take_back()
    {
        for (; played > 0; played--)
            pop_move();
    }

private:
    int played = 0;
};

// Applies change to every record of the dragon at p.
template <class Change> void change_every_record(point p, Change change)
{
    const point origin = dragon_of(p).origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                change(dragon[i][j]);
}

} // namespace stonewit::shape_helper
