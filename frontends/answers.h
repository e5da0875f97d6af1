// The answers file: what the engine answers at sampled positions of game
// records, written so that two builds that read alike write the same bytes.
// For each position: the attack and defence of every string (result code,
// move and reading nodes), the analysis's node count and the worm and dragon
// fields of every worm and dragon origin, and, when asked, the move genmove
// chooses for each colour with its nodes. A change that makes the board or
// the reader faster must leave the file as it was.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace stonewit {

struct answers_request {
    std::vector<int> moves{50, 100, 150}; // the positions after these many moves
    bool genmove = false;                 // add the moves genmove chooses
};

// How long each position's analysis and each genmove took, in milliseconds;
// kept apart from the answers, which must not depend on the machine.
struct answers_times {
    std::vector<double> analysis_ms;
    std::vector<double> genmove_ms;
};

// Replays the game record in the file and writes the answers of each
// requested position that the record reaches. False, with a message and
// nothing written, when the file cannot be read or is no legal game record.
// Starts a new game of the engine. Adds the times to `times` when given.
bool write_game_answers(const std::string &path, const answers_request &request, std::FILE *out,
                        std::string &error, answers_times *times = nullptr);

// stonewit --answers: the answers of every file on out, a message on err for
// each file that could not be replayed, and with `timed` the median, 90th
// percentile and worst of the analysis and genmove times on err. Returns the
// exit status: 0, or 1 when some file was not replayed.
int run_answers(const std::vector<std::string> &files, const answers_request &request, bool timed,
                std::FILE *out, std::FILE *err);

} // namespace stonewit
