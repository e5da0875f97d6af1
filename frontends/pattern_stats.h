// Pattern statistics: replays game records and counts, per pattern of a
// database, how often it matched before a move and how often its move was the
// move the player chose. It is how we find patterns that never fire or that
// mislead.
#pragma once

#include "patterns/patterns.h"

#include <cstdio>
#include <string>
#include <vector>

namespace stonewit {

struct pattern_count {
    int matched = 0; // placements reported (anchor and transformation)
    int played = 0;  // of those, the ones whose move was the move played
};

struct pattern_statistics {
    explicit pattern_statistics(const pattern_rec *database);

    const pattern_rec *database;
    int games = 0;
    int positions = 0;
    std::vector<pattern_count> counts; // one per record of the database, in its order
};

// Replays the game record in the file. Before every move that is not a pass,
// it analyses the position as a move generation does (worms, dragons, moyo)
// and matches the database at every stone for the player to move. False, with a message and nothing
// counted, when the file cannot be read or is no legal game record. Starts a new game of the
// engine.
bool add_game_statistics(const std::string &path, pattern_statistics &stats, std::string &error);

// Writes the statistics as tab-separated values: comment lines (#) saying what
// was counted, a header line, one line per pattern that matched (most matches
// first, then most moves played, then by name) and a last comment line with
// the number of patterns that never matched.
void write_pattern_statistics(std::FILE *out, const pattern_statistics &stats);

// stonewit --pattern-stats: the statistics of the files for the database on
// out, a message on err for each file that could not be replayed. Returns the
// exit status: 0, or 1 when some file was not replayed.
int run_pattern_statistics(const std::vector<std::string> &files, const pattern_rec *database,
                           std::FILE *out, std::FILE *err);

} // namespace stonewit
