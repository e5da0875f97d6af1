// The merges around an eye space: which stones of the owner join, which
// points of the space take part, and the spaces that merge nothing.
#include "analysis/dragon.h"
#include "eye_diagram.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::mark_eye_points;
using testing::setup_eye_spaces;

// Every stone a dragon of its own.
void one_dragon_per_stone()
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            dragon[i][j] = dragon_data{};
            dragon[i][j].color = board[i][j];
            dragon[i][j].origin = point{i, j};
            dragon[i][j].size = 1;
        }
}

// The stones as a map: '*' a stone of the dragon with this origin, '#'
// another stone, '.' an empty point.
std::string dragon_map(point origin)
{
    std::string map;
    for (int i = 0; i < board_size; i++) {
        for (int j = 0; j < board_size; j++)
            map += board[i][j] == EMPTY ? '.' : dragon[i][j].origin == origin ? '*' : '#';
        map += '\n';
    }
    return map;
}

TEST(AmalgamateAroundEye, AnEyeSpaceJoinsTheStonesAtItsInnerPointsAndRecordsTheSurvivor)
{
    setup_eye_spaces("# # # -\n"
                     "# . # #\n"
                     "# . . #\n"
                     "# # # #\n");
    one_dragon_per_stone();
    amalgamate_around_eye(point{1, 1}, black_eye);
    // The first stone met (above B3) survives; stones touching the space only
    // diagonally stay apart.
    EXPECT_EQ(dragon_map(point{0, 1}), "#*#.\n"
                                       "*.*#\n"
                                       "*..*\n"
                                       "#**#\n");
    for (point p : {point{1, 1}, point{2, 1}, point{2, 2}})
        EXPECT_EQ(black_eye[p.i][p.j].owner_dragon, (point{0, 1}));
    EXPECT_EQ(dragon[0][1].size, 7);
}

TEST(AmalgamateAroundEye, MarginalAndFloodStopPointsTakeNoPartInTheMerge)
{
    testing::clear_eye_position(5);
    mark_eye_points("# # # # #\n"
                    "# ! . . #\n"
                    "# # # # #\n",
                    BLACK);
    black_eye[1][3].flood_flags = FLOOD_STOP;
    find_eye_spaces(black_eye, BLACK_CAVE);
    one_dragon_per_stone();
    amalgamate_around_eye(point{1, 1}, black_eye);
    EXPECT_EQ(dragon_map(point{0, 2}), "##*##\n"
                                       "#...#\n"
                                       "##*##\n"
                                       ".....\n"
                                       ".....\n");
    EXPECT_EQ(black_eye[1][3].owner_dragon, (point{0, 2}));
}

TEST(AmalgamateAroundEye, AThreePointSpaceWithTwoMarginalPointsMergesNothingAndHasNoOwner)
{
    setup_eye_spaces("# # # # #\n"
                     "# ! . ! #\n"
                     "# # # # #\n");
    ASSERT_EQ(black_eye[1][2].esize, 3);
    ASSERT_EQ(black_eye[1][2].msize, 2);
    one_dragon_per_stone();
    amalgamate_around_eye(point{1, 1}, black_eye);
    EXPECT_EQ(dragon_map(point{0, 2}), "##*##\n"
                                       "#...#\n"
                                       "#####\n"
                                       ".....\n"
                                       ".....\n");
    EXPECT_EQ(black_eye[1][2].owner_dragon, NO_POINT);
}

TEST(AmalgamateAroundEye, ASpaceThatTouchesNoStoneOfItsColourHasNoOwner)
{
    setup_eye_spaces(". . .\n"
                     "- - -\n");
    one_dragon_per_stone();
    amalgamate_around_eye(point{0, 0}, black_eye);
    for (int j = 0; j < 3; j++)
        EXPECT_EQ(black_eye[0][j].owner_dragon, NO_POINT);
}

} // namespace
} // namespace stonewit
