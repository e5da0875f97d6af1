// Numbers typed by people and written in files: whole words only, so that
// "9x" or "1e" are refused instead of read as a prefix.
#pragma once

#include <string_view>

namespace stonewit {

// A decimal integer with an optional sign. Values beyond the range of long
// long saturate, so a caller's range check refuses them like any other
// out-of-range number.
bool parse_integer(std::string_view text, long long &value);

// A real number in decimal notation ("6.5", "-3", "0.25", "1e2") within
// the range of float.
bool parse_float(std::string_view text, float &value);

} // namespace stonewit
