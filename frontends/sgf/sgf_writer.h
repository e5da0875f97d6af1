// Writing the game as an SGF (FF[4]) file that other Go programs open: the
// game information, the handicap and setup stones, and the moves of the
// record's current line up to a given node.
#pragma once

#include "board/record.h"

#include <string>

namespace stonewit {

// The SGF text of the game from the record's root to `last` (inclusive),
// with the current board size and komi, and the result (RE) when one is
// given ("B+3.5", "W+0.5", "0"). Ends with a line feed; no line is empty.
std::string write_sgf(const record_node *last, const std::string &result = {});

// Writes text to the file at path; false when it cannot be opened or written.
bool write_text_file(const std::string &path, const std::string &text);

} // namespace stonewit
