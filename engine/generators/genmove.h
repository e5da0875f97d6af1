// Move generation: rebuilds the analysis of the real position and asks the
// generators in turn to improve one running best move.
#pragma once

#include "board/board.h"
#include "generators/move_reasons.h"

namespace stonewit {

// Prepares pattern matching for the board, empties the reading cache and
// recomputes the position key of the real position, as every move generation
// does before it analyses the position; inspection commands that read the
// current position start so too.
void prepare_analysis();

// Chooses the move for colour: (i, j) and its value, or a negative value
// and (board_size, board_size) for a pass. The board is unchanged.
int genmove(int &i, int &j, int colour);

// What the last move generation found: each generator that set the best
// move, with the best move, value and reason right after it, in the order
// they ran; each generator's own best candidate, whether it was taken or
// not; and the move chosen (a pass with value -1 when nothing was found).
constexpr int MAX_GENERATOR_PROPOSALS = 8; // each step of the driver at most once

struct move_generation_record {
    bool done; // false until the first move generation
    point move;
    int value;
    move_reason reason; // of the move chosen
    int proposal_count;
    generator_proposal proposals[MAX_GENERATOR_PROPOSALS];
    int candidate_count; // the steps that offered a candidate
    generator_proposal candidates[MAX_GENERATOR_PROPOSALS];
};

const move_generation_record &last_move_generation();

// Called after each step of the driver with the record so far (the move
// chosen not yet set), while the generation runs: the live view of a GUI.
// Null, the default, for none.
using generation_listener = void (*)(const move_generation_record &record);
void set_generation_listener(generation_listener listener);

} // namespace stonewit
