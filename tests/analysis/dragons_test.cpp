// The dragon analysis on real positions: dragons joined around eye spaces and
// inessential stones, their eyes and status, and the values of worms and
// dragons.
#include "analysed_position.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::analyse_position;

// Every field of every point's record equals the one at its origin.
void expect_records_copied_from_origins()
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const dragon_data &d = dragon[i][j];
            const dragon_data &o = dragon[d.origin.i][d.origin.j];
            EXPECT_EQ(o.origin, d.origin) << i << "," << j;
            EXPECT_EQ(d.color, o.color) << i << "," << j;
            EXPECT_EQ(d.size, o.size) << i << "," << j;
            EXPECT_EQ(d.genus, o.genus) << i << "," << j;
            EXPECT_EQ(d.half_eyes, o.half_eyes) << i << "," << j;
            EXPECT_EQ(d.escape_route, o.escape_route) << i << "," << j;
            EXPECT_EQ(d.lunch, o.lunch) << i << "," << j;
            EXPECT_EQ(d.status, o.status) << i << "," << j;
            EXPECT_EQ(d.value, o.value) << i << "," << j;
        }
}

TEST(Dragons, AGroupWithTwoEyesIsAliveAndEveryPointHoldsItsRecord)
{
    analyse_position(". X . X O . . . .\n"
                     "X X X X O . . . .\n"
                     "O O O O O . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n");
    const dragon_data &black = dragon[1][0];
    EXPECT_EQ(black.origin, (point{0, 1}));
    EXPECT_EQ(black.color, BLACK);
    EXPECT_EQ(black.size, 6);
    EXPECT_EQ(black.genus, 2);
    EXPECT_EQ(black.half_eyes, 0);
    EXPECT_EQ(black.status, ALIVE);
    EXPECT_EQ(black.safety, ALIVE);
    EXPECT_EQ(black.vitality, 6 * 2 - 10 + black.escape_route);
    EXPECT_EQ(black_eye[0][0].owner_dragon, (point{0, 1}));
    EXPECT_EQ(black_eye[0][2].owner_dragon, (point{0, 1}));
    // The empty points are dragons too: black's two eyes and white's area.
    EXPECT_EQ(dragon[0][0].color, BLACK_CAVE);
    EXPECT_EQ(dragon[0][0].size, 1);
    EXPECT_EQ(dragon[5][5].color, WHITE_CAVE);
    expect_records_copied_from_origins();
}

// White's group on the second line has a space of nine points at the edge:
// B1 to H1, G2 and, linked to G2 as its half eye, F3; B1, H1 and F3 are
// marginal. That is too large to be one eye (a group of a real game, seen
// dead while it lived to the end). With no lunch and no escape it is not
// dead; its second eye is in doubt, so it is critical.
TEST(Dragons, AGroupWithALargeEdgeSpaceAndFewMarginalPointsIsNotDead)
{
    analyse_position(". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     "X X X X X X X X X\n"
                     ". . . . . . . . .\n"
                     "X . . X . . . . X\n"
                     "X X . X X . X . .\n"
                     "X . X O X . O . X\n"
                     "X O O O O O . O X\n"
                     ". . . . . . . . .\n");
    const dragon_data &white = dragon[7][1];
    const eye_data &space = white_eye[7][6];
    EXPECT_EQ(space.esize, 9);
    EXPECT_EQ(space.msize, 3);
    EXPECT_EQ(space.owner_dragon, white.origin);
    EXPECT_EQ(space.max_eyes, 2);
    EXPECT_EQ(space.min_eyes, 1);
    EXPECT_EQ(white.size, 8);
    EXPECT_EQ(white.escape_route, 0);
    EXPECT_EQ(white.lunch, NO_POINT);
    EXPECT_EQ(white.genus, 1);
    EXPECT_EQ(white.half_eyes, 1);
    EXPECT_EQ(white.status, CRITICAL);
}

TEST(Dragons, ALoneStoneThatCannotBeSavedIsDeadAndInessential)
{
    analyse_position(". . . . . . .\n"
                     ". . . O . . .\n"
                     ". . O X O . .\n"
                     ". . O . O . .\n"
                     ". . . O . . .\n"
                     ". . . . . . .\n"
                     ". . . . . . .\n");
    EXPECT_EQ(dragon[2][3].status, DEAD);
    EXPECT_EQ(dragon[2][3].size, 1);
    EXPECT_EQ(worm[2][3].inessential, 1);
    // The cave it sits in counts as white's, and white's stones around it
    // form one dragon owning that space.
    EXPECT_EQ(dragon[3][3].color, WHITE_CAVE);
    EXPECT_EQ(white_eye[2][3].origin, white_eye[3][3].origin);
    EXPECT_EQ(dragon[1][3].origin, dragon[4][3].origin);
    EXPECT_EQ(dragon[2][2].origin, dragon[2][4].origin);
    EXPECT_EQ(dragon[1][3].origin, dragon[2][2].origin);
    EXPECT_EQ(dragon[1][3].status, ALIVE);
}

TEST(Dragons, AStoneInsideTheOpponentsCaveIsInessentialOnlyWhileItsCaveTouchesFewEdgePoints)
{
    // The white stone's cave is A9 and C9: two edge points. The caves join
    // into one dragon that counts as black's.
    analyse_position(". O . X . X . . .\n"
                     "X X X X X X . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n");
    EXPECT_EQ(worm[0][1].inessential, 1);
    EXPECT_EQ(dragon[0][0].origin, dragon[0][2].origin);
    EXPECT_EQ(dragon[0][0].color, BLACK_CAVE);
    EXPECT_EQ(dragon[0][0].size, 2);
    EXPECT_EQ(dragon[0][1].status, DEAD);
    EXPECT_EQ(dragon[1][0].status, ALIVE);

    // Here the cave is A9, C9 and D9: three edge points.
    analyse_position(". O . . X . X . .\n"
                     "X X X X X X X . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n");
    EXPECT_EQ(worm[0][1].inessential, 0);
    EXPECT_NE(dragon[0][0].origin, dragon[0][2].origin);
    EXPECT_EQ(dragon[0][1].status, DEAD);
}

TEST(Dragons, AKoPointAloneJoinsNoDragons)
{
    // B9 is the ko point of black's C9: the stones around it stay apart,
    // while A8 joins A9 to the group.
    analyse_position("X . X O . . . . .\n"
                     ". X O O . . . . .\n"
                     "X X . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n");
    ASSERT_EQ(worm[0][1].ko_mark, 1);
    EXPECT_EQ(black_eye[0][1].color, BLACK_CAVE);
    EXPECT_EQ(black_eye[0][1].owner_dragon, NO_POINT);
    EXPECT_EQ(dragon[0][0].origin, dragon[1][1].origin);
    EXPECT_NE(dragon[0][2].origin, dragon[1][1].origin);
    EXPECT_EQ(dragon[0][0].genus, 1);
}

TEST(Dragons, AWormWhoseCaptureSavesAnOpponentWormIsWorthMore)
{
    // Black C6 and white C7 are each in atari, and each is saved by capturing
    // the other. The stones around them cannot be captured.
    analyse_position(". . . . . . .\n"
                     ". X O X . . .\n"
                     ". O X O . . .\n"
                     ". . . . . . .\n"
                     ". . . . . . .\n"
                     ". . . . . . .\n"
                     ". . . . . . .\n");
    const testing::position_snapshot before = testing::snapshot();
    revalue_worms();
    EXPECT_EQ(testing::snapshot(), before);
    // A potential cutting stone of one stone is worth 4 + 76; the capture of
    // each adds half of the other's 4 + 70.
    const worm_data &black = worm[2][2];
    const worm_data &white = worm[1][2];
    ASSERT_EQ(black.cutstone, 1);
    ASSERT_EQ(white.cutstone, 1);
    EXPECT_EQ(black.value, 80 + 37);
    EXPECT_EQ(white.value, 80 + 37);
    EXPECT_EQ(worm[1][3].value, 4 + 83); // cannot be captured
    // A dragon is worth the sum of its worms.
    EXPECT_EQ(dragon[2][2].value, black.value);
}

} // namespace
} // namespace stonewit
