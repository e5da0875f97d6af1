// What the cutting and the connecting scan do with their matches: cutting
// points and flood stops in the eye records, joined dragons, and the helpers
// of the database. White is the own colour of every diagram.
#include "connection_fixture.h"
#include "reading/reading.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::analyse_for_connections;

point dragon_origin(int i, int j) { return dragon[i][j].origin; }

// Pattern "1" at the bottom edge: our stone at (7, 3), the cut at (8, 2), its
// mark at (8, 3).
const char *first_line_cut = ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                             ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                             ". . . . . . . . .\n. . X O . . . . .\n. O . . . . . . .\n";

TEST(CuttingScan, MarksTheCutAndMakesItMarginalOnlyInsideAnOwnEyeSpace)
{
    struct Case {
        int cut_colour, mark_colour; // eye colours in white's table before the scan
        int marginal, flood_flags;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {WHITE_CAVE, WHITE_CAVE, 1, FLOOD_STOP},
        {GRAY_CAVE, GRAY_CAVE, 0, 0},
    };
    for (const Case &c : cases) {
        analyse_for_connections(first_line_cut);
        white_eye[8][2].color = c.cut_colour;
        white_eye[8][3].color = c.mark_colour;
        find_cutting_points();
        EXPECT_EQ(white_eye[8][2].cutting_point, 1) << c.cut_colour;
        EXPECT_EQ(white_eye[8][2].marginal, c.marginal) << c.cut_colour;
        EXPECT_EQ(white_eye[8][3].flood_flags, c.flood_flags) << c.mark_colour;
        EXPECT_EQ(white_eye[8][2].flood_flags, 0) << "the cut itself is no mark";
        EXPECT_EQ(black_eye[8][2].cutting_point, 0);
    }
}

TEST(CuttingScan, MarksNothingWhereTheOpponentCannotCutSafely)
{
    // The cutting stone at (8, 2) would join a stone with one liberty left.
    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . O . . . . . .\n. O X O . . . . .\n. O . . . . . . .\n");
    white_eye[8][3].color = WHITE_CAVE;
    find_cutting_points();
    EXPECT_EQ(white_eye[8][2].cutting_point, 0);
    EXPECT_EQ(white_eye[8][3].flood_flags, 0);
}

TEST(CuttingScan, MarksNothingWhenTheCutDoesNotSaveAnAttackableOpponentString)
{
    // Pattern "9" at (7, 3): the opponent's three stones on the left can be
    // captured, and his cut on the other side of our stone at (7, 4) does not
    // save them. Without them the cut is marked.
    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n"
                            ". O X . . . . . .\n. O X O . . . . .\n. O X . . . . . .\n");
    ASSERT_NE(worm[7][2].attack_point, NO_POINT);
    ASSERT_TRUE(safe_move(7, 4, BLACK));
    find_cutting_points();
    EXPECT_EQ(white_eye[7][4].cutting_point, 0);

    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . X O . . . . .\n. . . . . . . . .\n");
    find_cutting_points();
    EXPECT_EQ(white_eye[7][4].cutting_point, 1);
}

TEST(CuttingScan, PatternSixteenOnlyRaisesTheCutstoneOfTheStoneItNames)
{
    // The opponent's two stones in atari, with our diagonal pairs around the
    // one at (4, 3): each of the two cuts beside it, at (3, 4) and (5, 4),
    // counts it once more.
    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . O O . . . . .\n. . X X O . . . .\n. . O O . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    const int before = worm[4][3].cutstone;
    find_cutting_points();
    EXPECT_EQ(worm[4][3].cutstone, before + 2);
    EXPECT_EQ(worm[4][2].cutstone, before) << "the other stone of the string";
    EXPECT_EQ(white_eye[3][4].cutting_point, 0);
    EXPECT_EQ(white_eye[5][4].cutting_point, 0);
}

TEST(CuttingScan, PatternSixHoldsOnlyIfNeitherBlockCapturesTheCut)
{
    // The opponent pushes in at (3, 4) between our three stones. We block at
    // (2, 5) or (4, 5) and he extends at the other point; where that
    // extension would have no liberty, the block refutes the cut.
    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
                            ". . . X . O . . .\n. . . . O . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    find_cutting_points();
    EXPECT_EQ(white_eye[3][4].cutting_point, 1);

    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
                            ". . . X . O . . .\n. . . . O . O . .\n. . . . . O . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    find_cutting_points();
    EXPECT_EQ(white_eye[3][4].cutting_point, 0);
}

TEST(CuttingScan, PatternTwelveNeedsAnOpponentStoneThatCannotBeCaptured)
{
    // The opponent's stone at (3, 3) faces our diagonal pair; (4, 4) is the
    // cut. With our stone above it the stone is in atari and the cut is none.
    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . X O . . . .\n. . . O . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    find_cutting_points();
    EXPECT_EQ(white_eye[4][4].cutting_point, 1);

    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . O . . . . .\n"
                            ". . . X O . . . .\n. . . O . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    find_cutting_points();
    EXPECT_EQ(white_eye[4][4].cutting_point, 0);
}

TEST(ConnectingScan, DiagonalStonesStayApartAcrossACuttingPoint)
{
    // Our three stones around the opponent's push at (3, 4) (pattern "6").
    // Where the cut holds, the diagonal pairs are not joined; where a block
    // refutes it, all three stones are one dragon.
    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
                            ". . . X . O . . .\n. . . . O . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    find_cutting_points();
    find_connections();
    EXPECT_NE(dragon_origin(2, 4), dragon_origin(3, 5));
    EXPECT_NE(dragon_origin(3, 5), dragon_origin(4, 4));

    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
                            ". . . X . O . . .\n. . . . O . O . .\n. . . . . O . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    find_cutting_points();
    find_connections();
    EXPECT_EQ(dragon_origin(3, 5), dragon_origin(2, 4));
    EXPECT_EQ(dragon_origin(4, 4), dragon_origin(2, 4));
}

TEST(ConnectingScan, TheFirstOwnStoneOfTheElementOrderKeepsItsDragon)
{
    // Pattern "13" turned along the bottom edge, anchored at (8, 5): its first
    // own element is the stone at (8, 3), whose dragon survives.
    analyse_for_connections(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . O . O . . .\n");
    find_connections();
    EXPECT_EQ(dragon_origin(8, 5), (point{8, 3}));
    EXPECT_EQ(dragon_origin(8, 3), (point{8, 3}));
    EXPECT_EQ(dragon[8][3].size, 2);
}

TEST(ConnectingScan, AStoneThatCanBeCapturedIsNotJoined)
{
    // Pattern "7" with our stone on its o point: the pair above, the stone
    // below and the stone at (3, 2) are joined, unless the worm analysis found
    // that the stone below can be captured; the others are joined still.
    const char *bamboo = ". . . . . . . . .\n. . . . . . . . .\n. . . O O . . . .\n"
                         ". . O . . . . . .\n. . . O . . . . .\n. . . . . . . . .\n"
                         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n";
    analyse_for_connections(bamboo);
    find_connections();
    EXPECT_EQ(dragon_origin(4, 3), (point{2, 3}));
    EXPECT_EQ(dragon_origin(3, 2), (point{2, 3}));

    analyse_for_connections(bamboo);
    worm[4][3].attack_point = {5, 3};
    find_connections();
    EXPECT_EQ(dragon_origin(4, 3), (point{4, 3}));
    EXPECT_EQ(dragon_origin(3, 2), (point{2, 3}));
}

TEST(ConnectingScan, NoConnectingPatternMarksCuttingPoints)
{
    analyse_for_connections(first_line_cut);
    white_eye[8][3].color = WHITE_CAVE;
    find_connections();
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            EXPECT_EQ(white_eye[i][j].cutting_point, 0);
            EXPECT_EQ(white_eye[i][j].flood_flags, 0);
        }
}

} // namespace
} // namespace stonewit
