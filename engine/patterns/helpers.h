// The hand-written pattern helpers. This header is also the registry that
// tools/patc reads: a pattern source may name a helper only when it is
// declared here, one declaration a line, in the form
//     pattern_callback name;
#pragma once

#include "patterns/patterns.h"

namespace stonewit {

// The helpers of the connection database.
//   6: the opponent's cut between our three stones counts only if neither of
//      our blocks captures his stones.
//   12: the cut beside the opponent's stone counts only if his stones there
//      cannot be captured and our stone on the cutting point would be safe.
//   16: raises the cutstone count of the capturable opponent stone; the match
//      has no other effect.
pattern_callback connection_helper_6;
pattern_callback connection_helper_12;
pattern_callback connection_helper_16;

// The helpers of the shape database: connections, cuts and gatekeepers.

// The helpers of the shape database: attacks, defences, eyes and life.

} // namespace stonewit
