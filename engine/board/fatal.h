// Internal consistency failures that ordinary play cannot reach end the
// program with a fixed status after a one-line message on stderr.
#pragma once

namespace stonewit {

constexpr int EXIT_BROKEN_PRECONDITION = 1;
constexpr int EXIT_OUT_OF_MEMORY = 2;

[[noreturn]] void fatal_error(int status, const char *message);

} // namespace stonewit
