// Starting a new game for the engine, as every front end does it.
#pragma once

#include "board/record.h"

namespace stonewit {

// Clears the board, the capture counters and the colours that have played,
// resets the game parameters to the given size, komi and computer colour,
// creates the reading cache if none exists yet, redraws the position keys
// (which reseeds the random generator), empties the reading cache and the
// per-move caches and starts a new game record. Returns false (changing
// nothing) for a size outside 3..21.
bool start_new_game(int size, float komi, int computer_player);

// Empties the caches stamped with the move number (safe moves, stone power,
// the moyo change of a move) and has the Fuseki Player read its corners anew.
// They trust what they kept while the game moves forward: a front end calls
// this when it changes the position in another way (setting up handicap
// stones); replay_game does the same for moves taken back.
void forget_per_move_caches();

// Takes the game back by replaying the record from an empty board, as
// replay_record does (node, n and the colour to move returned alike): the
// replay counts every capture and every colour that plays again from zero,
// the per-move caches are emptied, and the Fuseki Player's records are those
// of the game played forward to the position reached.
int replay_game(record_node *&node, int &n);

} // namespace stonewit
