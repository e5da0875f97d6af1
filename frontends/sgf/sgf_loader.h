// Loading an SGF file as the engine's game: the file is read and checked in
// full (every move must be legal where it is played) before anything of the
// current game changes.
#pragma once

#include "sgf/sgf_reader.h"

#include <string>

namespace stonewit {

// Starts a new game from the file: its board size and komi (the current
// komi when the file gives none), handicap, setup stones and main line in
// the game record. The board is left empty; the caller replays the record
// to the move it wants. False, with the game unchanged and a message, when
// the file cannot be read, is malformed or holds an illegal move.
bool load_sgf_file(const std::string &path, std::string &error);

// The same for a game already read from a file.
bool load_sgf_game(const sgf_game &game, std::string &error);

} // namespace stonewit
