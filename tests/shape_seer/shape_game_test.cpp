// The Shape Seer plays in a game through GTP, with fixtures/game.db as the
// engine's shape database: after the opening moves of a 9 x 9 game, White's
// move is a shoulder hit that the Shape Seer chose.
#include "gtp/gtp_engine.h"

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
    EXPECT_NE(top.find("\nShape Seer: " + move + " 50\n"), std::string::npos) << top;
    EXPECT_EQ(top.substr(0, 8), "= " + move + " 50\n") << top;

    // The stone stands on the board: the point is taken.
    EXPECT_EQ(engine.execute("play black " + move), "? illegal move\n\n");
}

} // namespace
} // namespace stonewit
