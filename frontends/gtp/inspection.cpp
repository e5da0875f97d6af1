#include "gtp/inspection.h"

#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "generators/genmove.h"

#include <cstring>
#include <strings.h>

namespace stonewit {

bool parse_colour(std::string_view word, int &colour)
{
    auto is = [&](const char *name) {
        return word.size() == std::strlen(name) && strncasecmp(word.data(), name, word.size()) == 0;
    };
    if (is("b") || is("black"))
        colour = BLACK;
    else if (is("w") || is("white"))
        colour = WHITE;
    else
        return false;
    return true;
}

bool analyse_current_position()
{
    prepare_analysis();
    if (!make_worms())
        return false;
    analyse_dragons();
    return true;
}

} // namespace stonewit
