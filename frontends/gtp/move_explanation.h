// A move generation's record in words: which generator chose the move, with
// what value and why, and what the other generators proposed.
#pragma once

#include "generators/genmove.h"

#include <string>

namespace stonewit {

// The reason alone: "captures the 3 stones at D5 (ko)", "pattern CE1". With
// `idea`, a pattern's reason carries the Go idea from its source.
std::string reason_words(const move_reason &reason, bool idea);

// "Attacker at E6: captures the 3 stones at D5 (ko), value 20" (a pattern
// with its idea).
std::string proposal_words(const generator_proposal &proposal);

// The chosen move and why, then the other generators' best candidates, one a
// line, after "Runners-up:".
std::string explain_move_generation(const move_generation_record &record);

} // namespace stonewit
