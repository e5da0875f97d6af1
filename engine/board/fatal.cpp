/*
 * Reports a failure on stderr, then exits with the status its caller chose.
 */
#include "board/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace stonewit {

void fatal_error(int status, const char *message)
{
    std::fprintf(stderr, "stonewit: %s\n", message);
    std::exit(status);
}

} // namespace stonewit
