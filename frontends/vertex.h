// Points as Go programs name them: a column letter (A..Z without I) and the
// row number counted from the bottom, as "D4"; "pass" for a pass. Letters
// are read in either case.
#pragma once

#include "board/board.h"

#include <string>
#include <string_view>

namespace stonewit {

// Reads a point of the current board, or a pass as (board_size, board_size).
// False for anything else, including points off the board.
bool parse_vertex(std::string_view text, point &p);

// "D4", or "pass" for the pass point.
std::string vertex_name(point p);

} // namespace stonewit
