/*
 * Starts the program: parses the options, sets up tracing and randomness, then runs the one mode
 * chosen. The report modes return the status of their own functions, while the GTP and terminal
 * modes read standard input until they finish and return 0. The window mode goes through
 * run_window, which picks the browser, a script, a real window or the terminal in that order.
 * Status 64 marks a command line that cannot be carried out.
 */
#include "answers.h"
#include "gtp/gtp_engine.h"
#include "gtp/live_gfx.h"
#include "options.h"
#include "pattern_stats.h"
#include "status_check.h"
#include "text/text_game.h"

#include "platform.h"
#include "ui.h"

#include "board/random.h"
#include "board/trace.h"
#include "patterns/patterns.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// A variable that is set but empty counts as no display, just like one that is missing.
bool display_exists()
{
    const char *x11 = std::getenv("DISPLAY"), *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// The window where a display exists (or driven by a script without one), else the terminal
// game; in the browser build, the page.
int run_window(const stonewit::program_options &options)
{
    using namespace stonewit;
    platform::launch_options launch;
    // The browser comes first because it takes its screen type from the page; script, zoom and
    // display play no part there.
    if (platform::browser_backend_built()) {
        launch.screen_type = ui::settle_resolution_type(platform::browser_screen_type());
        return platform::run_in_browser(launch, ui::stonewit_main);
    }
    launch.screen_type = ui::stored_resolution_type();
    launch.zoom = options.zoom;
    // A script is tested before the display, so a scripted run stays headless even on a machine
    // that has one.
    if (!options.script.empty())
        return platform::run_headless_script(options.script, launch, ui::stonewit_main);
    if (display_exists() && platform::sdl_backend_built()) {
        int result = platform::run_with_sdl(launch, ui::stonewit_main);
        // A result of zero or more is the exit status of a window that ran; a negative one means
        // it did not run.
        if (result >= 0)
            return result;
        // Too large a zoom is the user's choice, so it ends the program instead of falling back to
        // the terminal as other failures do.
        if (result == platform::ZOOM_TOO_LARGE)
            return 64;
        std::fputs("stonewit: no window could be opened; playing in the terminal\n", stderr);
    }
    text_game().run(std::cin, std::cout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace stonewit;
    program_options options = parse_options(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "stonewit: %s\n%s", options.error.c_str(), usage_text());
        return 64;
    }
    // The trace mask and the seed are set before any mode starts, so they hold from the first move
    // of whichever one runs.
    trace_mask = options.trace_mask;
    fix_random_seed(options.has_seed, options.seed);

    switch (options.mode) {
    case run_mode::help:
        std::fputs(usage_text(), stdout);
        return 0;
    case run_mode::list_patterns: {
        const char *family = options.pattern_family.c_str();
        // An empty result is an error only if a family was asked for; an empty family name means
        // the whole database.
        if (list_patterns(stdout, shape_db, shape_db_notes, family) == 0 && *family != '\0') {
            std::fprintf(stderr, "stonewit: the shape database has no pattern of family %s\n",
                         family);
            return 1;
        }
        return 0;
    }
    case run_mode::pattern_stats:
        return run_pattern_statistics(options.game_files, shape_db, stdout, stderr);
    case run_mode::status_check:
        return run_status_check(options.game_files, stdout, stderr);
    case run_mode::answers:
        return run_answers(options.game_files, {options.answer_moves, options.answer_genmove},
                           options.answer_times, stdout, stderr);
    case run_mode::gtp: {
        gtp_engine engine;
        // This sets the starting state only; the stonewit-live-gfx command can change it while the
        // engine runs.
        set_live_gfx(options.live_gfx);
        engine.run(std::cin, std::cout);
        return 0;
    }
    case run_mode::window:
        return run_window(options);
    case run_mode::text:
        text_game().run(std::cin, std::cout);
        return 0;
    }
    return 0;
}
