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
    args.insert(args.begin(), "stonewit");
    return parse_options(static_cast<int>(args.size()), const_cast<char **>(args.data()));
}

TEST(PatternOptions, ListPatternsTakesAnOptionalFamily)
{
    const program_options all = parse({"--list-patterns"});
    EXPECT_EQ(all.mode, run_mode::list_patterns);
    EXPECT_EQ(all.pattern_family, "");
    const program_options cc = parse({"--list-patterns", "CC", "--seed", "3"});
    EXPECT_EQ(cc.mode, run_mode::list_patterns);
    EXPECT_EQ(cc.pattern_family, "CC");
    EXPECT_TRUE(cc.has_seed);
}

} // namespace
} // namespace stonewit
