// False and half eyes: how firmly a colour holds the diagonals of its eye
// points, the false and half eyes found in real positions, and what applying
// one does to its eye space.
#include "analysed_position.h"
#include "eye_diagram.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::analyse_position;

// A black group in the top left corner: A9 is an eye whose diagonal B8 white
// can take, so it is a half eye; A5 is a proper eye.
const char *const corner_half_eye = ". X . O . . . . .\n"
                                    "X . . O . . . . .\n"
                                    "X . O . . . . . .\n"
                                    "X X O . . . . . .\n"
                                    ". X O . . . . . .\n"
                                    "X X O . . . . . .\n"
                                    "O O O . . . . . .\n"
                                    ". . . . . . . . .\n"
                                    ". . . . . . . . .\n";

// Black B8 and white C8 can each be captured and saved (by capturing C7 and
// B8 respectively); the other stones cannot be captured.
const char *const mutual_atari = ". . . . . . .\n"
                                 ". X O X . . .\n"
                                 ". O X O . . .\n"
                                 ". . . . . . .\n"
                                 ". . . . . . .\n"
                                 ". . . . . . .\n"
                                 ". . . . . . .\n";

// A lone black stone in white's area that cannot be saved.
const char *const lone_dead_stone = ". . . . . . .\n"
                                    ". . . O . . .\n"
                                    ". . O X O . .\n"
                                    ". . O . O . .\n"
                                    ". . . O . . .\n"
                                    ". . . . . . .\n"
                                    ". . . . . . .\n";

TEST(HalfEyes, DiagonalControlFollowsWhatHoldsTheDiagonal)
{
    struct Case {
        const char *what, *diagram;
        point d;
        int colour, control;
        point key;
    };
    const Case cases[] = {
        {"beyond an edge", corner_half_eye, {-1, 3}, BLACK, 1, NO_POINT},
        {"beyond a corner", corner_half_eye, {-1, -1}, BLACK, 0, NO_POINT},
        {"an inner point of the colour's eye space", corner_half_eye, {0, 0}, BLACK, 0, NO_POINT},
        {"an empty point the opponent may take", corner_half_eye, {1, 1}, BLACK, 1, {1, 1}},
        {"an empty point the opponent may not take", corner_half_eye, {0, 0}, WHITE, 0, NO_POINT},
        {"a stone of the colour", corner_half_eye, {0, 1}, BLACK, 0, NO_POINT},
        {"an opponent stone that cannot be captured", corner_half_eye, {0, 3}, BLACK, 2, NO_POINT},
        {"an opponent stone that can be captured and saved",
         mutual_atari,
         {1, 2},
         BLACK,
         1,
         {3, 2}},
        {"an opponent stone that cannot be saved", lone_dead_stone, {2, 3}, WHITE, 0, NO_POINT},
    };
    for (const Case &c : cases) {
        testing::build_position_eye_spaces(c.diagram);
        point key = NO_POINT;
        EXPECT_EQ(diagonal_control(c.d, c.colour, key), c.control) << c.what;
        EXPECT_EQ(key, c.key) << c.what;
    }
}

TEST(HalfEyes, AFalseEyeOnTheFirstLineBecomesAMarginalPoint)
{
    // C9 touches only black stones, but its diagonal D8 is a white stone that
    // cannot be captured: 2 + 0 + 1 + 1 off the board.
    analyse_position(". X . X X O . . .\n"
                     "X X X O O O . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n");
    EXPECT_EQ(half_eye_table[0][2].kind, FALSE_EYE);
    const eye_data &eye = black_eye[0][2];
    EXPECT_EQ(eye.marginal, 1);
    EXPECT_EQ(eye.esize, 1);
    EXPECT_EQ(eye.msize, 1);
    EXPECT_EQ(eye.max_eyes, 0);
    EXPECT_EQ(half_eye_table[0][0].kind, 0); // A9 is a proper eye
    EXPECT_EQ(dragon[0][1].genus, 1);
}

TEST(HalfEyes, InTheCentreTwoLostDiagonalsMakeAFalseEyeAndOneWithAContestedOneAHalfEye)
{
    analyse_position(". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . O . X . O . .\n"
                     ". . . O X O . . .\n"
                     ". . X X . X X . .\n"
                     ". . . X X X . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n");
    EXPECT_EQ(half_eye_table[4][4].kind, FALSE_EYE);
    EXPECT_EQ(black_eye[4][4].marginal, 1);
    EXPECT_EQ(black_eye[4][4].max_eyes, 0);

    // With F6 empty but in reach of white's F7: 2 + 1 + 0 + 0.
    analyse_position(". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . O . X O . . .\n"
                     ". . . O X . . . .\n"
                     ". . X X . X X . .\n"
                     ". . . X X X . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n");
    const point key{3, 5};
    EXPECT_EQ(half_eye_table[4][4].kind, HALF_EYE);
    EXPECT_EQ(half_eye_table[4][4].key_point, key);
    EXPECT_EQ(black_eye[4][4].marginal, 0);
    EXPECT_EQ(black_eye[key.i][key.j].origin, (point{4, 4}));
    EXPECT_EQ(black_eye[key.i][key.j].marginal, 1);
    const eye_data &eye = black_eye[4][4];
    EXPECT_EQ(eye.esize, 2);
    EXPECT_EQ(eye.max_eyes, 1);
    EXPECT_EQ(eye.min_eyes, 0);
    EXPECT_EQ(eye.vital_point, key);
    EXPECT_EQ(dragon[4][3].half_eye_point, key);
}

TEST(HalfEyes, AHalfEyeInTheCornerIsSettledAtItsContestedDiagonal)
{
    // 1 + 1 + 0 off the board and B8, which white can take.
    analyse_position(corner_half_eye);
    const point key{1, 1};
    EXPECT_EQ(half_eye_table[0][0].kind, HALF_EYE);
    EXPECT_EQ(half_eye_table[0][0].key_point, key);
    const eye_data &eye = black_eye[0][0];
    EXPECT_EQ(eye.esize, 2);
    EXPECT_EQ(eye.msize, 1);
    EXPECT_EQ(eye.max_eyes, 1);
    EXPECT_EQ(eye.min_eyes, 0);
    EXPECT_EQ(eye.vital_point, key);
    // One eye at A5 and this half eye, no escape: critical.
    const dragon_data &group = dragon[1][0];
    EXPECT_EQ(group.genus, 1);
    EXPECT_EQ(group.half_eyes, 1);
    EXPECT_EQ(group.half_eye_point, key);
    EXPECT_EQ(group.status, CRITICAL);
}

TEST(HalfEyes, TheKeyPointOfAHalfEyeJoinsItsSpaceAsAMarginalPoint)
{
    // The key point in no space: the tip and its link form "!.x", shape 303.
    testing::setup_eye_spaces(". . # -\n"
                              "# # - -\n");
    const point tip{0, 1}, key{1, 2};
    half_eye_table[tip.i][tip.j] = half_eye_data{HALF_EYE, key};
    apply_half_eye(tip, black_eye);
    const eye_data &joined = black_eye[key.i][key.j];
    EXPECT_EQ(joined.origin, (point{0, 0}));
    EXPECT_EQ(joined.color, BLACK_CAVE);
    EXPECT_EQ(joined.marginal, 1);
    EXPECT_EQ(joined.esize, 3);
    EXPECT_EQ(joined.msize, 1);
    EXPECT_EQ(joined.neighbor_count, 1);
    EXPECT_EQ(joined.marginal_neighbor_count, 0);
    EXPECT_EQ(black_eye[tip.i][tip.j].neighbor_count, 2);
    EXPECT_EQ(black_eye[tip.i][tip.j].marginal_neighbor_count, 1);
    EXPECT_EQ(testing::evaluate_space_at(0, 0), (eye_value{1, 1, NO_POINT}));

    // The key point in another space: that space joins, and the key point
    // becomes marginal.
    testing::setup_eye_spaces(". . # -\n"
                              "# # . .\n");
    half_eye_table[tip.i][tip.j] = half_eye_data{HALF_EYE, key};
    apply_half_eye(tip, black_eye);
    for (point p : {point{0, 0}, tip, key, point{1, 3}}) {
        EXPECT_EQ(black_eye[p.i][p.j].origin, (point{0, 0}));
        EXPECT_EQ(black_eye[p.i][p.j].esize, 4);
        EXPECT_EQ(black_eye[p.i][p.j].msize, 1);
    }
    EXPECT_EQ(black_eye[key.i][key.j].marginal, 1);
    EXPECT_EQ(black_eye[key.i][key.j].neighbor_count, 2);
    EXPECT_EQ(black_eye[tip.i][tip.j].neighbor_count, 2);

    // The key point already in the space: nothing changes.
    testing::setup_eye_spaces(". . # -\n"
                              "# . . -\n");
    half_eye_table[tip.i][tip.j] = half_eye_data{HALF_EYE, key};
    apply_half_eye(tip, black_eye);
    EXPECT_EQ(black_eye[0][0].esize, 4);
    EXPECT_EQ(black_eye[key.i][key.j].marginal, 0);
    EXPECT_EQ(black_eye[tip.i][tip.j].neighbor_count, 2);
}

TEST(HalfEyes, AFalseEyeMarksAnInnerPointOnly)
{
    testing::setup_eye_spaces("# . . #\n"
                              "# # # #\n");
    const point tip{0, 1};
    half_eye_table[tip.i][tip.j] = half_eye_data{FALSE_EYE, NO_POINT};
    apply_half_eye(tip, black_eye);
    EXPECT_EQ(black_eye[tip.i][tip.j].marginal, 1);
    EXPECT_EQ(black_eye[0][2].msize, 1);
    EXPECT_EQ(black_eye[0][2].marginal_neighbor_count, 1);
    apply_half_eye(tip, black_eye); // already marginal
    EXPECT_EQ(black_eye[0][2].msize, 1);

    black_eye[0][2].color = GRAY_CAVE;
    half_eye_table[0][2] = half_eye_data{FALSE_EYE, NO_POINT};
    apply_half_eye(point{0, 2}, black_eye);
    EXPECT_EQ(black_eye[0][2].marginal, 0);
}

} // namespace
} // namespace stonewit
