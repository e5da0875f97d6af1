#include "gtp/gtp_engine.h"
#include "options.h"
#include "pattern_stats.h"
#include "text/text_game.h"

#include "board/random.h"
#include "board/trace.h"
#include "patterns/patterns.h"

#include <cstdio>
#include <iostream>

int main(int argc, char **argv)
{
    using namespace stonewit;
    program_options options = parse_options(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "stonewit: %s\n%s", options.error.c_str(), usage_text());
        return 64;
    }
    trace_mask = options.trace_mask;
    fix_random_seed(options.has_seed, options.seed);

    switch (options.mode) {
    case run_mode::help:
        std::fputs(usage_text(), stdout);
        return 0;
    case run_mode::list_patterns: {
        const char *family = options.pattern_family.c_str();
        if (list_patterns(stdout, shape_db, shape_db_notes, family) == 0 && *family != '\0') {
            std::fprintf(stderr, "stonewit: the shape database has no pattern of family %s\n",
                         family);
            return 1;
        }
        return 0;
    }
    case run_mode::pattern_stats:
        return run_pattern_statistics(options.game_files, shape_db, stdout, stderr);
    case run_mode::gtp: {
        gtp_engine engine;
        engine.run(std::cin, std::cout);
        return 0;
    }
    case run_mode::text:
    case run_mode::window: // the terminal game until the window exists
        text_game().run(std::cin, std::cout);
        return 0;
    }
    return 0;
}
