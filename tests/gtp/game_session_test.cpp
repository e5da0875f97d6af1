#include "game_session.h"

#include "board/board.h"
#include "reading/reading.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

// A safe_move answer stored at one move number must not outlive the position
// it was computed for when the game goes back and takes another line.
TEST(GameSession, UndoForgetsTheAnswersOfTheLineTakenBack)
{
    game_session session;
    ASSERT_TRUE(session.new_game(9, 0.0f, EMPTY));
    const point centre{4, 4}; // E5

    ASSERT_TRUE(session.play(BLACK, {0, 8})); // J9
    EXPECT_EQ(safe_move(centre.i, centre.j, WHITE), 1);

    ASSERT_TRUE(session.undo(1));
    ASSERT_TRUE(session.play(BLACK, centre)); // the point itself is taken
    EXPECT_EQ(safe_move(centre.i, centre.j, WHITE), 0);
}

TEST(GameSession, HandicapStonesForgetTheAnswersOfTheEmptyBoard)
{
    game_session session;
    ASSERT_TRUE(session.new_game(9, 0.0f, EMPTY));
    const point centre{4, 4};
    EXPECT_EQ(safe_move(centre.i, centre.j, WHITE), 1);

    session.place_free_handicap({centre, {2, 2}});
    EXPECT_EQ(safe_move(centre.i, centre.j, WHITE), 0);
}

// The colours that have played (read by the handicap replies) belong to the
// game on the board: a new game starts without them, and taking back a
// colour's only move takes it out again.
TEST(GameSession, ColoursPlayedFollowTheGameOnTheBoard)
{
    game_session session;
    ASSERT_TRUE(session.new_game(9, 0.0f, EMPTY));
    ASSERT_TRUE(session.play(BLACK, {4, 4}));
    ASSERT_TRUE(session.play(WHITE, {2, 2}));
    EXPECT_EQ(colours_played, WHITE | BLACK);

    ASSERT_TRUE(session.undo(1));
    EXPECT_EQ(colours_played, BLACK);

    ASSERT_TRUE(session.new_game(9, 0.0f, EMPTY));
    EXPECT_EQ(colours_played, 0);
}

} // namespace
} // namespace stonewit
