// The status check on game records written for it: each dragon's status at
// the sampled positions against what became of its stones.
#include "status_check.h"

#include "options.h"

#include "board/board.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

// Writes the game record into a file of the test's own and returns its path.
std::string game_file(const std::string &sgf)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = ::testing::TempDir() + "stonewit_status_" + test->name() + ".sgf";
    std::ofstream(path) << sgf;
    return path;
}

// The position after the second move, which is sampled:
//
//      A B C D E F G H J
//    9 . O . O X . . . .     White's corner has two eyes: alive, and kept.
//    8 O O O O X . . . .
//    7 X X X X X . . . .     Black's wall: alive, and kept.
//    6 . . . . . . . . .
//    5 . . . . . . . . .
//    4 . . . . . . X . .
//    3 . . . . . X O X .     White's G3 is in atari: dead, and captured next.
//    2 . . . . . . . . O     White's J2: dead, and left on the board dead.
//    1 . . . . . . . . X
TEST(StatusCheck, CountsEachDragonByItsStatusAndWhatBecameOfItsStones)
{
    const std::string path = game_file("(;SZ[9]AW[ba][da][ab][bb][cb][db][gg]"
                                       "AB[ea][eb][ac][bc][cc][dc][ec][fg][hg][gf]"
                                       ";B[ii];W[ih];B[gh];W[hh])");
    status_statistics stats;
    stats.sample_moves = 2;
    std::string error;
    ASSERT_TRUE(add_game_status_check(path, stats, error)) << error;
    EXPECT_EQ(stats.games, 1);
    EXPECT_EQ(stats.positions, 1) << "the position after the last move is not sampled";
    EXPECT_EQ(stats.all[ALIVE][OUTCOME_KEPT], 2);
    EXPECT_EQ(stats.all[DEAD][OUTCOME_CAPTURED], 1);
    EXPECT_EQ(stats.all[DEAD][OUTCOME_LEFT_DEAD], 1);
    const status_agreement all = agreement_of(stats.all);
    EXPECT_EQ(all.agreeing, 4);
    EXPECT_EQ(all.judged, 4);
    EXPECT_EQ(stats.large[ALIVE][OUTCOME_KEPT], 2) << "six and seven stones";
    EXPECT_EQ(agreement_of(stats.large).judged, 2);
    std::remove(path.c_str());
}

// An alive dragon captured later and a dead one kept alive count against the
// agreement; critical and unknown dragons are shown but not judged.
TEST(StatusCheck, TheAgreementCountsAliveKeptAndDeadCapturedOrLeftDead)
{
    int counts[STATUS_COUNT][OUTCOME_COUNT] = {};
    counts[ALIVE][OUTCOME_KEPT] = 5;
    counts[ALIVE][OUTCOME_CAPTURED] = 1;
    counts[ALIVE][OUTCOME_LEFT_DEAD] = 1;
    counts[DEAD][OUTCOME_CAPTURED] = 3;
    counts[DEAD][OUTCOME_LEFT_DEAD] = 2;
    counts[DEAD][OUTCOME_KEPT] = 4;
    counts[UNKNOWN][OUTCOME_KEPT] = 7;
    counts[CRITICAL][OUTCOME_CAPTURED] = 2;
    const status_agreement a = agreement_of(counts);
    EXPECT_EQ(a.agreeing, 10);
    EXPECT_EQ(a.judged, 16);
}

TEST(StatusCheck, AFileThatCannotBeReplayedIsReportedAndCountsNothing)
{
    const std::string illegal = game_file("(;SZ[5];B[bb];W[dd];B[aa];W[aa])");
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    EXPECT_EQ(run_status_check({illegal}, out, err), 1);
    std::rewind(err);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
    EXPECT_EQ(std::string(line), "stonewit: " + illegal + ": line 1: illegal move W A5\n");
    std::rewind(out);
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    EXPECT_EQ(std::string(line), "# 0 games, 0 positions (after every 20th move but the last)\n");
    std::fclose(out);
    std::fclose(err);
    std::remove(illegal.c_str());
}

TEST(StatusCheck, TheOptionTakesOneOrMoreFiles)
{
    std::vector<const char *> args = {"stonewit", "--status-check", "a.sgf",
                                      "b.sgf",    "--seed",         "2"};
    const program_options two =
        parse_options(static_cast<int>(args.size()), const_cast<char **>(args.data()));
    EXPECT_EQ(two.mode, run_mode::status_check);
    EXPECT_EQ(two.game_files, (std::vector<std::string>{"a.sgf", "b.sgf"}));
    EXPECT_TRUE(two.has_seed);
    args = {"stonewit", "--status-check"};
    EXPECT_EQ(parse_options(2, const_cast<char **>(args.data())).error,
              "--status-check needs one or more SGF files");
    EXPECT_NE(std::string(usage_text()).find("--status-check FILE.sgf..."), std::string::npos);
}

} // namespace
} // namespace stonewit
