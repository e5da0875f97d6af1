// Lines typed by a person or sent by a Go program, cleaned the way GTP asks:
// control characters (CR included) are dropped, a tab counts as a blank,
// runs of blanks shrink to one, and everything from '#' on is a comment.
// What is kept is bounded, so a line of any length costs bounded memory.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace stonewit {

constexpr std::size_t MAX_LINE_LENGTH = 64 * 1024;

struct input_line {
    std::string text;      // cleaned, without leading or trailing blanks
    bool too_long = false; // the cleaned text went past MAX_LINE_LENGTH and was cut
};

// Cleans one raw line (without its line feed).
input_line clean_line(std::string_view raw);

// Reads and cleans the next line; false at the end of the input when no
// character was left to read. A last line without a line feed counts.
bool read_input_line(std::istream &in, input_line &line);

} // namespace stonewit
