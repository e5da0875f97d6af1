// What the inspection commands and GoGui's analyze commands share: reading a
// colour argument and running the analysis that move generation runs.
#pragma once

#include <string_view>

namespace stonewit {

// "b", "black", "w" or "white", in any case.
bool parse_colour(std::string_view word, int &colour);

// Runs the worm and dragon analysis of the current position, as move
// generation does; false on an empty board, which has no dragons.
bool analyse_current_position();

} // namespace stonewit
