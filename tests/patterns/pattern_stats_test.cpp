// The pattern statistics on a small database compiled for the test and game
// records written for it.
#include "pattern_stats.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {

extern const pattern_rec stats_db[];

namespace {

// Writes the game record into a file of the test's own and returns its path.
std::string game_file(const std::string &name, const std::string &sgf)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = ::testing::TempDir() + "stonewit_stats_" + test->name() + "_" + name;
    std::ofstream(path) << sgf;
    return path;
}

std::string read_back(std::FILE *file)
{
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

struct run_result {
    int status;
    std::string out, err;
};

run_result statistics(const std::vector<std::string> &files)
{
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    const int status = run_pattern_statistics(files, stats_db, out, err);
    return {status, read_back(out), read_back(err)};
}

TEST(PatternStatistics, CountsMatchesAndPlayedMovesPerPattern)
{
    // Game one: Black's 2-2 stone, White's 2-2 stone, both take their corner,
    // then a pass, which is not counted. Game two starts from setup stones.
    const std::string first =
        game_file("first.sgf", "(;GM[1]FF[4]SZ[5];B[bb];W[dd];B[aa];W[ee];B[])");
    const std::string second = game_file("second.sgf", "(;GM[1]FF[4]SZ[5]AB[bb];W[cc];B[aa])");
    const run_result r = statistics({first, second});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "# 2 games, 6 positions (before every move that is not a pass)\n"
              "# analysis: worms, dragons and moyo, as a move generation makes them\n"
              "pattern\tmatched\tplayed\tpercent\n"
              "P2\t6\t0\t0.0\n"
              "P1\t3\t3\t100.0\n"
              "# 1 of 3 patterns never matched\n");
}

TEST(PatternStatistics, AFileThatCannotBeReplayedIsReportedAndCountsNothing)
{
    const std::string good = game_file("good.sgf", "(;SZ[5];B[bb];W[dd];B[aa])");
    const std::string illegal = game_file("illegal.sgf", "(;SZ[5];B[bb];W[dd];B[aa];W[aa])");
    const std::string missing = ::testing::TempDir() + "stonewit_stats_no_such_file.sgf";
    const run_result r = statistics({illegal, good, missing});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "stonewit: " + illegal + ": line 1: illegal move W A5\n" +
                         "stonewit: " + missing + ": No such file or directory\n");
    EXPECT_NE(r.out.find("# 1 games, 3 positions"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("P1\t1\t1\t100.0\n"), std::string::npos) << r.out;
}

} // namespace
} // namespace stonewit
