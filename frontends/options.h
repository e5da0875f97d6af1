// Command-line options of the stonewit executable.
#pragma once

#include <string>
#include <vector>

namespace stonewit {

enum class run_mode {
    window,
    gtp,
    text,
    help,
    list_patterns,
    pattern_stats,
    status_check,
    answers
};

struct program_options {
    run_mode mode = run_mode::window;
    bool has_seed = false;
    unsigned seed = 0;
    unsigned trace_mask = 0;
    bool live_gfx = false;      // --live-gfx: genmove shows its candidates to GoGui on stderr
    std::string pattern_family; // --list-patterns FAMILY; empty for all
    std::vector<std::string> game_files; // --pattern-stats, --status-check or --answers FILE...
    std::vector<int> answer_moves{50, 100, 150}; // --at N,N...: the positions --answers samples
    bool answer_genmove = false;                 // --genmove: --answers adds genmove's moves
    bool answer_times = false; // --times: --answers reports analysis and genmove times
    std::string script;        // --headless --script FILE: the window driven by it
    int zoom = 0;              // --zoom N: the window's zoom (0: the largest that fits)
    std::string error;         // non-empty when the command line was not understood
};

program_options parse_options(int argc, char **argv);
const char *usage_text();

} // namespace stonewit
