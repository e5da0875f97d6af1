// The Shape Seer: the move generator that plays from the shape database. It
// matches the database at every stone, values each matching pattern at its
// move point and offers the best move to the driver. On the way, connecting
// and cutting patterns record which dragons a move joins or separates
// (connect_partner and connect_move of the dragon records), and attack and
// defence patterns move worms' attack and defence points to better moves.
//
// find_shape_move itself is declared with the other generators in
// generators/generators.h.
#pragma once

#include "board/board.h"
#include "patterns/patterns.h"

namespace stonewit {

// find_shape_move over another database than shape_db (same arguments and
// result).
int find_shape_move_in(const pattern_rec *database, int &i, int &j, int &best_value, int &tie_count,
                       int colour);

// The report function the Shape Seer gives the matcher: values the move of
// one matched placement and keeps it when it is the best so far. It works on
// the running best move of the current find_shape_move call.
int shape_pattern_found(int anchor_i, int anchor_j, int colour, const pattern_rec *pattern,
                        int transformation);

// The value of the pattern's move at m for colour: its base value plus, by
// its value kind, a term from the stone power around m or from the moyo
// change of the move. Pattern helpers call it for their pattern's value.
int pattern_value(point m, int colour, const pattern_rec *pattern);

// The stones around a point: each stone within Manhattan distance 5 of the
// point adds 6 - distance to its side's sum.
struct power_sums {
    int mine;
    int theirs;
};

// The power sums at m, mine being those of colour's stones. Cached per point
// for the current move number; within one move generation every question
// comes from the side to move, so the colour is not part of the key, and the
// Shape Seer empties the cache when it starts at another position or for the
// other colour.
power_sums stone_power(point m, int colour);

// Empties the power cache, so that no sums of another game or position are
// taken for the same move number. Run by the new-game set-up.
void reset_power_cache();

} // namespace stonewit
