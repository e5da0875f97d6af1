// The choice rule that every move generator applies to its candidates against
// the running best move of one move generation.
#pragma once

#include "board/board.h"

namespace stonewit {

// A candidate of higher value takes the best move and resets the tie count to
// 2; one of equal value replaces it when a random draw modulo the tie count is
// 0, and the tie count grows by 1, so each of k tied candidates is chosen with
// probability 1/k. Returns 1 when the candidate became the best move.
int apply_choice_rule(point move, int value, int &i, int &j, int &best_value, int &tie_count);

// The choice rule for a candidate of a generator against the driver's best
// move; the candidate's reason (say_why) goes with it into the record.
int offer_move(point move, int value, int &i, int &j, int &best_value, int &tie_count);

} // namespace stonewit
