// Positions as ASCII diagrams: one row a line, top row first; 'X' black,
// 'O' white, '.' or '+' empty; blanks are ignored. The number of rows is
// the board size.
#pragma once

#include <string>
#include <vector>

namespace stonewit::testing {

// The rows of a diagram without blanks, empty lines left out.
std::vector<std::string> diagram_rows(const char *diagram);

// Starts a fresh game (seeded, so keys repeat) and puts the diagram's stones
// straight on the board; the position key is recomputed afterwards.
void setup_position(const char *diagram);

// An empty board of the given size, set up as setup_position does.
void setup_empty_board(int size);

// The current board as a diagram in the same notation ('.' for empty).
std::string board_diagram();

// The whole position a trial move may change, for before/after comparisons.
struct position_snapshot {
    std::string board;
    int ko_i, ko_j;
    std::string key;
    int captured_black, captured_white;
    int stack_depth;
    friend bool operator==(const position_snapshot &, const position_snapshot &) = default;
};
position_snapshot snapshot();

// True when the incrementally kept key equals one computed from scratch.
bool key_is_consistent();

} // namespace stonewit::testing
