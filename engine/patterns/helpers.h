// The hand-written pattern helpers. This header is also the registry that
// tools/patc reads: a pattern source may name a helper only when it is
// declared here, one declaration a line, in the form
//     pattern_callback name;
#pragma once

#include "patterns/patterns.h"

namespace stonewit {
} // namespace stonewit
