// The end-of-game scoring on positions from diagrams: strings removed with their stones counted,
// dead groups taken off for the other side, regions of both colours counted for nobody, and the
// position left as it was.
#include "../analysis/analysed_position.h"
#include "diagram.h"
#include "scoring/scoring.h"

#include "board/board.h"

#include <gtest/gtest.h>

namespace stonewit::testing {
namespace {

TEST(RemoveString, TakesTheWholeStringAndCountsItsStonesAsCaptured)
{
    setup_position(". X X X .\n"
                   ". X . X .\n"
                   "X X . X X\n"
                   ". . O . .\n"
                   ". X . . .\n");
    remove_string(2, 4);
    EXPECT_EQ(board_diagram(), ".....\n"
                               ".....\n"
                               ".....\n"
                               "..O..\n"
                               ".X...\n");
    EXPECT_EQ(captured_black, 9);
    EXPECT_EQ(captured_white, 0);
}

// A black wall and a white wall, and a black pair inside White's side.
const char *const walls_and_a_pair = ". . X O . . .\n"
                                     ". . X O . X .\n"
                                     ". . X O . X .\n"
                                     ". . X O . . .\n"
                                     ". . X O . . .\n"
                                     ". . X O . . .\n"
                                     ". . X O . . .\n";

TEST(SetDragonStatus, ReachesEveryPointOfTheDragon)
{
    analyse_position(walls_and_a_pair);
    set_dragon_status(6, 2, DEAD);
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(dragon[i][2].status, DEAD) << "row " << i;
    EXPECT_NE(dragon[1][5].origin, dragon[0][2].origin);
}

TEST(FinalScore, ADeadGroupGivesItsStonesAndItsPointsToTheOtherSide)
{
    analyse_position(walls_and_a_pair);
    set_dragon_status(0, 2, ALIVE);
    set_dragon_status(0, 3, ALIVE);
    set_dragon_status(1, 5, DEAD);
    const position_snapshot before = snapshot();
    final_scores scores = final_score();
    // Black: 14 points less komi 5.5; White: 21 points and the two dead stones.
    EXPECT_EQ(scores.black, 8.5f);
    EXPECT_EQ(scores.white, 23.0f);
    EXPECT_EQ(snapshot(), before) << "the position is restored";
}

TEST(FinalScore, RegionsThatTouchBothColoursCountForNobody)
{
    analyse_position("X O . X O\n"
                     ". . . . .\n"
                     "O X . O X\n"
                     ". . . . .\n"
                     "X O . X O\n");
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 5; j++)
            if (board[i][j] != EMPTY)
                set_dragon_status(i, j, ALIVE);
    captured_black = 3;
    captured_white = 2;
    final_scores scores = final_score();
    EXPECT_EQ(scores.black, 2 - 5.5f);
    EXPECT_EQ(scores.white, 3.0f);
    EXPECT_EQ(captured_black, 3);
    EXPECT_EQ(captured_white, 2);
}

TEST(CountTerritory, AnEmptyBoardIsNobodys)
{
    setup_empty_board(9);
    analyse_final_position(BLACK);
    int white_points = -1, black_points = -1;
    count_territory(white_points, black_points);
    EXPECT_EQ(white_points, 0);
    EXPECT_EQ(black_points, 0);
}

} // namespace
} // namespace stonewit::testing
