// The command-line options that list the shape database and run the pattern
// statistics.
#include "options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

program_options parse(std::vector<const char *> args)
{
    // A case lists just the arguments after the program name; the name goes in front here because
    // the parser gets a whole argv.
    args.insert(args.begin(), "stonewit");
    return parse_options(static_cast<int>(args.size()), const_cast<char **>(args.data()));
}

TEST(PatternOptions, ListPatternsTakesAnOptionalFamily)
{
    const program_options all = parse({"--list-patterns"});
    EXPECT_EQ(all.mode, run_mode::list_patterns);
    EXPECT_EQ(all.pattern_family, "");
    // "CC" belongs to --list-patterns, yet --seed behind it must still be read as an option of its
    // own.
    const program_options cc = parse({"--list-patterns", "CC", "--seed", "3"});
    EXPECT_EQ(cc.mode, run_mode::list_patterns);
    EXPECT_EQ(cc.pattern_family, "CC");
    EXPECT_TRUE(cc.has_seed);
}

TEST(PatternOptions, PatternStatsTakesOneOrMoreFiles)
{
    const program_options two = parse({"--pattern-stats", "a.sgf", "b.sgf", "--trace", "1"});
    EXPECT_EQ(two.mode, run_mode::pattern_stats);
    EXPECT_EQ(two.game_files, (std::vector<std::string>{"a.sgf", "b.sgf"}));
    EXPECT_EQ(two.trace_mask, 1U);
    EXPECT_EQ(parse({"--pattern-stats"}).error, "--pattern-stats needs one or more SGF files");
    // An option directly behind --pattern-stats is not taken for a file, so the list stays empty
    // and the error is the same as with nothing behind it.
    EXPECT_EQ(parse({"--pattern-stats", "--seed", "1"}).error,
              "--pattern-stats needs one or more SGF files");
}

} // namespace
} // namespace stonewit
