// Writing a compiled database as C++: the element arrays, the constraint
// functions, the record table and the notes for the listing.
#pragma once

#include "compile.h"

#include <string>
#include <vector>

namespace stonewit::patc {

// The C++ source that defines `table` (a pattern_rec array ended by an all
// zero record) and `table`_notes, for the given records in their order. It
// includes `helpers_header`, the registry that declares the helpers;
// `sources` are named in its header comment.
std::string emit_database(const std::vector<compiled_pattern> &database, const std::string &table,
                          const std::string &helpers_header,
                          const std::vector<std::string> &sources);

} // namespace stonewit::patc
