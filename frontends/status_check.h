// The status check: replays game records and compares each dragon's status at
// sampled moves with what became of its stones by the end of the record.
// Alive dragons should keep their stones; dead ones should lose them, or be
// left on the board dead at the end (as the engine judges the final
// position). It is how we measure the dragon classification on real games.
#pragma once

#include "analysis/dragon.h"

#include <cstdio>
#include <string>
#include <vector>

namespace stonewit {

// What became of a dragon's stones: most of them captured later in the game;
// else most of those left judged dead at the end; else kept.
enum dragon_outcome { OUTCOME_KEPT, OUTCOME_LEFT_DEAD, OUTCOME_CAPTURED, OUTCOME_COUNT };

constexpr int STATUS_COUNT = 4;         // DEAD, ALIVE, CRITICAL, UNKNOWN
constexpr int STATUS_SAMPLE_MOVES = 20; // the positions after every 20th move
constexpr int LARGE_DRAGON_STONES = 6;  // the dragons counted apart

struct status_statistics {
    int sample_moves = STATUS_SAMPLE_MOVES; // the positions after every such move are analysed
    int games = 0;
    int positions = 0;
    // Dragons of stones by status (the status code) and outcome: all, and
    // those of LARGE_DRAGON_STONES or more stones.
    int all[STATUS_COUNT][OUTCOME_COUNT] = {};
    int large[STATUS_COUNT][OUTCOME_COUNT] = {};
};

// Replays the game record in the file, analyses the position after every
// sample_moves-th move (not the last) as a move generation does and counts
// each dragon of stones by its status and outcome. False, with a message
// and nothing counted, when the file cannot be read or is no legal game
// record. Starts a new game of the engine.
bool add_game_status_check(const std::string &path, status_statistics &stats, std::string &error);

// Alive dragons kept plus dead ones captured or left dead, and all alive or
// dead ones, of a table of counts.
struct status_agreement {
    int agreeing = 0;
    int judged = 0;
};
status_agreement agreement_of(const int (&counts)[STATUS_COUNT][OUTCOME_COUNT]);

// Writes the counts as tab-separated values (a header line, one line per
// status and group of dragons) between comment lines (#) saying what was
// counted and giving the agreement.
void write_status_check(std::FILE *out, const status_statistics &stats);

// stonewit --status-check: the check of the files on out, a message on err
// for each file that could not be replayed. Returns the exit status: 0, or 1
// when some file was not replayed.
int run_status_check(const std::vector<std::string> &files, std::FILE *out, std::FILE *err);

} // namespace stonewit
