/*
 * Turns the command line into a program_options value and holds the help text. parse_options walks
 * the arguments once, from left to right, and stops at the first one it cannot accept, leaving a
 * message in error. Rules that involve several options are checked after the walk, because the
 * options may come in different orders. The caller has to look at error before using the other
 * fields, which may be only partly filled when it is set.
 */
#include "options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace stonewit {

namespace {

// Accepts a whole string as a 32-bit unsigned number and leaves out unchanged on failure. A null
// text is allowed, so callers can pass the value of an option that stands last on the command
// line.
bool parse_unsigned(const char *text, unsigned &out)
{
    // strtoul would accept a leading minus and wrap the number round to a large one, so it is
    // refused beforehand.
    if (text == nullptr || *text == '\0' || *text == '-')
        return false;
    // strtoul sets errno on overflow but does not clear it on success, so an old error would
    // otherwise be taken for a new one.
    errno = 0;
    char *end = nullptr;
    // Base 0 lets the prefix choose the base: "16" and "0x10" both give 16, while "010" is octal
    // and gives 8.
    unsigned long value = std::strtoul(text, &end, 0);
    // The end pointer catches trailing characters, as in "12x". The upper bound matters where
    // unsigned long has 64 bits: 4294967296 raises no error there but does not fit in 32.
    if (errno != 0 || *end != '\0' || value > 0xffffffffUL)
        return false;
    out = static_cast<unsigned>(value);
    return true;
}

// "50,100,150": one or more move numbers from 0 up.
bool parse_move_list(const char *text, std::vector<int> &out)
{
    // The list starts afresh, so --at replaces the default move numbers instead of adding to them,
    // and a repeated --at replaces the earlier one.
    out.clear();
    if (text == nullptr)
        return false;
    std::string list = text;
    std::size_t start = 0;
    // For "50,100", of length 6, start goes 0, 3, 7 and the loop ends. The test is <= so that a
    // trailing comma is noticed: "50," leaves start at 3, equal to the length, and the empty last
    // item is refused.
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        unsigned n = 0;
        // The limit of 100000 also keeps the conversion to int below within range.
        if (!parse_unsigned(list.substr(start, end - start).c_str(), n) || n > 100000)
            return false;
        out.push_back(int(n));
        start = end + 1;
    }
    return true;
}

} // namespace

const char *usage_text()
{
    // The defaults and limits quoted in this text, such as 50, 100 and 150 moves, stand apart from
    // the initializers in program_options, so a change to one needs the same change in the other.
    return "usage: stonewit [--gtp [--live-gfx] | --text | --zoom N] [--seed N] [--trace MASK]\n"
           "       stonewit --headless --script FILE [--seed N]\n"
           "       stonewit --list-patterns [FAMILY]\n"
           "       stonewit --pattern-stats FILE.sgf...\n"
           "       stonewit --status-check FILE.sgf...\n"
           "       stonewit --answers [--at N,N...] [--genmove] [--times] FILE.sgf...\n"
           "  (no mode)     open the window where a display exists, else play in the terminal\n"
           "  --zoom N      show the window's screen N times enlarged\n"
           "  --headless --script FILE\n"
           "                run the window without a display, driven by the script's\n"
           "                actions (tap X Y, key NAME, menu ID, idle, shot FILE.png, text)\n"
           "  --gtp         speak GTP version 2 on standard input and output\n"
           "  --live-gfx    with --gtp: genmove writes its candidates for GoGui to stderr\n"
           "                as gogui-gfx: lines (also: stonewit-live-gfx on)\n"
           "  --text        play in the terminal\n"
           "  --seed N      fix the random seed, so that games replay exactly\n"
           "  --trace MASK  print the engine's traces of these levels to stderr\n"
           "  --list-patterns [FAMILY]\n"
           "                write the shape database (or one family of it, such as CC)\n"
           "                as the pattern compiler understood it\n"
           "  --pattern-stats FILE.sgf...\n"
           "                replay the games and count, per shape pattern, how often it\n"
           "                matched and how often its move was the move played\n"
           "  --status-check FILE.sgf...\n"
           "                replay the games and compare each dragon's status after every\n"
           "                20th move with what became of its stones by the end of the game\n"
           "                (alive ones kept, dead ones captured or left dead at the end)\n"
           "  --answers FILE.sgf...\n"
           "                replay the games and write, after 50, 100 and 150 moves, the\n"
           "                attack and defence of every string with its reading nodes and\n"
           "                the worm and dragon fields of every origin (the answers that a\n"
           "                faster reader must leave byte for byte as they are)\n"
           "  --at N,N...   with --answers: the numbers of moves after which to write\n"
           "  --genmove     with --answers: add the move genmove chooses for each colour\n"
           "  --times       with --answers: the median, 90th percentile and worst time of\n"
           "                the analysis and of genmove on stderr\n"
           "  --help        show this text\n";
}

program_options parse_options(int argc, char **argv)
{
    program_options options;
    bool headless = false;
    for (int k = 1; k < argc; k++) {
        const char *arg = argv[k];
        // Only a look ahead: an option that uses the value must also advance k, or the value would
        // be parsed again as an option. It is null after the last argument.
        const char *value = k + 1 < argc ? argv[k + 1] : nullptr;
        if (std::strcmp(arg, "--gtp") == 0) {
            // Each mode option overwrites the mode, so the last one given wins: "--gtp --text"
            // plays in the terminal.
            options.mode = run_mode::gtp;
        } else if (std::strcmp(arg, "--live-gfx") == 0) {
            options.live_gfx = true;
        } else if (std::strcmp(arg, "--text") == 0) {
            options.mode = run_mode::text;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.mode = run_mode::help;
        } else if (std::strcmp(arg, "--list-patterns") == 0) {
            options.mode = run_mode::list_patterns;
            // The family is optional, so a following word that begins with a dash is left to be
            // read as the next option.
            if (value != nullptr && value[0] != '-') {
                options.pattern_family = value;
                k++;
            }
        } else if (std::strcmp(arg, "--pattern-stats") == 0 ||
                   std::strcmp(arg, "--status-check") == 0 || std::strcmp(arg, "--answers") == 0) {
            // The three names differ in the first letter after the dashes, at index 2: p, s or a.
            // A further option in this branch must keep that letter distinct.
            options.mode = arg[2] == 'p'   ? run_mode::pattern_stats
                           : arg[2] == 's' ? run_mode::status_check
                                           : run_mode::answers;
            // Takes file names up to the next word that begins with a dash; a file whose own name
            // begins with one needs a path in front, such as "./-game.sgf".
            while (k + 1 < argc && argv[k + 1][0] != '-')
                options.game_files.emplace_back(argv[++k]);
            // The options of --answers may stand between it and its files.
            if (options.game_files.empty() && options.mode != run_mode::answers) {
                options.error = std::string(arg) + " needs one or more SGF files";
                return options;
            }
        } else if (std::strcmp(arg, "--at") == 0) {
            if (!parse_move_list(value, options.answer_moves)) {
                options.error = "--at needs move numbers separated by commas";
                return options;
            }
            k++;
        } else if (std::strcmp(arg, "--genmove") == 0) {
            options.answer_genmove = true;
        } else if (std::strcmp(arg, "--times") == 0) {
            options.answer_times = true;
        } else if (std::strcmp(arg, "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(arg, "--script") == 0) {
            // Unlike the file lists, any following word is taken as the script's name, even one
            // that begins with a dash.
            if (value == nullptr) {
                options.error = "--script needs a file";
                return options;
            }
            options.script = value;
            k++;
        } else if (std::strcmp(arg, "--zoom") == 0) {
            unsigned zoom = 0;
            // An explicit 0 is refused because 0 is the stored default, which stands for the
            // largest zoom that fits.
            if (!parse_unsigned(value, zoom) || zoom < 1 || zoom > 16) {
                options.error = "--zoom needs a number from 1 to 16";
                return options;
            }
            options.zoom = int(zoom);
            k++;
        } else if (std::strcmp(arg, "--seed") == 0) {
            if (!parse_unsigned(value, options.seed)) {
                options.error = "--seed needs a number";
                return options;
            }
            // Recorded separately because 0 is a valid seed and could not mark a missing one.
            options.has_seed = true;
            k++;
        } else if (std::strcmp(arg, "--trace") == 0) {
            if (!parse_unsigned(value, options.trace_mask)) {
                options.error = "--trace needs a mask (decimal or 0x...)";
                return options;
            }
            k++;
        } else if (options.mode == run_mode::answers && arg[0] != '-') {
            // Reached when options stand between --answers and its files. In "--answers --at 50
            // game.sgf" the file loop finds nothing, --at consumes "50", and game.sgf arrives
            // here. A file name placed before --answers is an unknown option, as the mode is not
            // yet set.
            options.game_files.emplace_back(arg);
        } else {
            options.error = std::string("unknown option ") + arg;
            return options;
        }
    }
    // Only the first failing rule is reported. The second compares two truth values and holds when
    // exactly one of --headless and --script was given. The third relies on window being the
    // default mode, so a headless run needs no mode option.
    if (options.mode == run_mode::answers && options.game_files.empty())
        options.error = "--answers needs one or more SGF files";
    else if (headless != !options.script.empty())
        options.error = "--headless and --script FILE go together";
    else if (headless && options.mode != run_mode::window)
        options.error = "--headless runs the window, not another mode";
    return options;
}

} // namespace stonewit
