// The Shape Seer in the move generation, with fixtures/game.db as the
// engine's shape database: in a game through GTP, and in the driver's
// reconsideration.
#include "board/trace.h"
#include "diagram.h"
#include "generators/genmove.h"
#include "gtp/gtp_engine.h"
#include "shared_positions.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

TEST(ShapeGame, TheShapeSeersMoveIsPlayed)
{
    gtp_engine engine;
    for (const char *line : {"boardsize 9", "clear_board", "komi 7.5", "stonewit-seed 7",
                             "play black C7", "play white G3", "play black C3"})
        ASSERT_EQ(engine.execute(line).substr(0, 1), "=") << line;

    const std::string answer = engine.execute("genmove white");
    ASSERT_TRUE(answer == "= D6\n\n" || answer == "= D4\n\n") << answer;
    const std::string move = answer.substr(2, 2);

    // The top-right corner is empty, so the Fuseki Player spoke first, with
    // the small value it has on 9 x 9 after the first moves.
    const std::string top = engine.execute("stonewit-top-moves");
    EXPECT_NE(top.find("\nShape Seer: " + move + " 50, pattern "), std::string::npos) << top;
    EXPECT_EQ(top.substr(0, 8), "= " + move + " 50\n") << top;

    // The stone stands on the board: the point is taken.
    EXPECT_EQ(engine.execute("play black " + move), "? illegal move\n\n");
}

// Black has won the race between his C1-C6 and White's D1-D6, which the
// dragon analysis calls dead, so nothing of game.db fits at first; once the
// driver's reconsideration has made White's stones unknown, the Shape Seer
// takes one of their liberties from Black's wall in the E column.
TEST(ShapeGame, TheReconsiderationAsksTheShapeSeerAgain)
{
    testing::setup_position(testing::won_race);
    const unsigned mask = trace_mask;
    trace_mask = TRACE_GENERAL;
    ::testing::internal::CaptureStderr();
    int i = -1, j = -1;
    const int value = genmove(i, j, BLACK);
    const std::string traced = ::testing::internal::GetCapturedStderr();
    trace_mask = mask;

    EXPECT_EQ(value, 5);
    EXPECT_EQ(j, 4);
    EXPECT_TRUE(i >= 3 && i <= 7) << "row " << i;
    char text[4];
    const std::string liked = std::string("Upon reconsideration Shape Seer likes ") +
                              point_text(i, j, text) + " with value 5\n";
    EXPECT_NE(traced.find(liked), std::string::npos) << traced.substr(0, 2000);
    EXPECT_EQ(traced.find("\nShape Seer likes"), std::string::npos);
}

} // namespace
} // namespace stonewit
