// What the shape database's helpers share: the points of one placement of a
// pattern, the trial moves they play, and the reading questions they ask
// about the strings of that placement. Internal to the patterns module.
#pragma once

#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "generators/shape_seer.h"
#include "patterns/patterns.h"
#include "reading/move_effects.h"
#include "reading/reading.h"

#include <initializer_list>

namespace stonewit {

// One placement of a pattern as its helper sees it.
struct helper_placement {
    const pattern_rec *pattern;
    int transformation;
    point move;
    int own;
    int opp;

    helper_placement(const pattern_rec *p, int t, int move_i, int move_j, int colour)
        : pattern(p), transformation(t), move{move_i, move_j}, own(colour),
          opp(other_colour(colour))
    {
    }

    // The board point at offset (r, c) from the move, in the pattern's
    // orientation.
    point at(int r, int c) const { return transform_offset(r, c, move.i, move.j, transformation); }

    // The pattern's own value of the move. The value reads the board (and
    // caches what it read for the move number), so it is asked only when
    // every trial move has been taken back.
    int value() const { return pattern_value(move, own, pattern); }

    // The value of joining or separating the dragons at a and b by the move.
    int connection(point a, point b) const { return dragon_pair_value(a, b, move); }
};

// Trial moves with the label "helper". Every move still on the board is
// taken back when the object ends, so no return path can leave one behind.
class trial_moves {
public:
    trial_moves() = default;
    trial_moves(const trial_moves &) = delete;
    trial_moves &operator=(const trial_moves &) = delete;
    ~trial_moves() { take_back(); }

    // Plays colour at p; false, with nothing played, when p is off the board
    // or the move stack refuses the move.
    bool play(point p, int colour)
    {
        if (!on_board(p.i, p.j) || (colour != WHITE && colour != BLACK) ||
            !push_move(p.i, p.j, colour, "helper"))
            return false;
        played++;
        return true;
    }

    // Takes back the last move played.
    void undo_last()
    {
        pop_move();
        played--;
    }

    // Takes back every move played.
    void take_back()
    {
        while (played > 0)
            undo_last();
    }

private:
    int played = 0;
};

inline int stone_at(point p) { return board[p.i][p.j]; }
inline worm_data &worm_of(point p) { return worm[p.i][p.j]; }
inline dragon_data &dragon_of(point p) { return dragon[p.i][p.j]; }

// Short reads of the records of the string or dragon at p.
inline int liberties(point p) { return worm_of(p).liberty_count; }
inline int value_of(point p) { return worm_of(p).value; }
inline bool has_attack(point p) { return attackable(worm_of(p)); }
inline bool has_defence(point p) { return defendable(worm_of(p)); }
inline bool same_worm(point a, point b) { return worm_of(a).origin == worm_of(b).origin; }
inline bool same_dragon(point a, point b) { return dragon_of(a).origin == dragon_of(b).origin; }
inline bool is_stone_colour(int colour) { return colour == WHITE || colour == BLACK; }

// The colour may play at p and its stone there cannot be captured outright.
inline bool safe_for(point p, int colour)
{
    return is_stone_colour(colour) && on_board(p.i, p.j) && safe_move(p.i, p.j, colour) != 0;
}

// Applies change to every record of the dragon at p.
template <class Change> void change_every_record(point p, Change change)
{
    const point origin = dragon_of(p).origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                change(dragon[i][j]);
}

// The string at p can be captured (never for an empty point).
inline bool capturable(point p) { return attack_string(p.i, p.j) != READ_FAIL; }
// The string at p can be saved (never for an empty point).
inline bool savable(point p) { return defend_string(p.i, p.j) != READ_FAIL; }
// The point is empty (its stones were taken) or its string can be captured.
inline bool gone_or_capturable(point p) { return stone_at(p) == EMPTY || capturable(p); }

// Plays the moves in turn, our colour first, and answers whether one of the
// targets can then be captured; false when a move is refused.
inline bool captures_after(const helper_placement &h, std::initializer_list<point> moves,
                           std::initializer_list<point> targets)
{
    trial_moves played;
    int colour = h.own;
    for (point p : moves) {
        if (!played.play(p, colour))
            return false;
        colour = other_colour(colour);
    }
    for (point t : targets)
        if (capturable(t))
            return true;
    return false;
}

} // namespace stonewit
