// The board drawn as text for people: column letters above and below, row
// numbers on both sides (row 1 at the bottom), 'X' for Black, 'O' for White,
// '.' for an empty point, and the last move between parentheses.
#pragma once

#include "board/board.h"

#include <string>

namespace stonewit {

// The current board, one line per row plus the two letter lines, each line
// ending with a line feed. last is the point to mark, or NO_POINT.
std::string board_text(point last);

// "Captures: Black 2, White 0": the stones each colour has taken.
std::string captures_text();

} // namespace stonewit
