// What the Attacker, the Defender and the Eye Finder (declared with the other
// generators in generators.h) share with the rest of the engine.
#pragma once

#include "board/board.h"

namespace stonewit {

// Whether colour's move at the defence point of the worm at w also threatens
// something: after it, one of the enemy strings touching the worm can be
// captured. 1 or 0; a refused move counts as no threat.
int passive_defense(point w, int colour);

} // namespace stonewit
