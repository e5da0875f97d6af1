// The rule for eye spaces that form a line, row by row of its table, called
// directly so that no shape of the table gets there first.
#include "eye_diagram.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::link_half_eye;
using testing::setup_eye_spaces;

constexpr eye_value NO_RESULT{-1, -1, NO_POINT};

eye_value linear_value_of_space_at(int i, int j)
{
    eye_value value{};
    return linear_eye_value(black_eye[i][j].origin, black_eye, value) ? value : NO_RESULT;
}

TEST(LinearEyeValue, FollowsTheTableOfLines)
{
    // The middle point M is the last one in row-major order with two
    // neighbours, M' the other middle point next to it; the marginal end is
    // the first end when that one is marginal, else the second.
    struct Case {
        const char *diagram;
        eye_value value;
    };
    const Case cases[] = {
        // No marginal point.
        {".", {1, 1, NO_POINT}},
        {"..", {1, 1, NO_POINT}},
        {"...", {2, 1, {0, 1}}},
        {".X.", {1, 1, NO_POINT}},
        {"....", {2, 2, NO_POINT}},
        {".X..", {2, 1, {0, 2}}},       // M empty, M' occupied: M
        {"..X.", {2, 1, {0, 1}}},       // M occupied, M' empty: M'
        {".-\n.-\nX.", {2, 1, {1, 0}}}, // the same around a corner, M' above M
        {".XX.", {1, 1, NO_POINT}},
        {".....", {2, 2, NO_POINT}},
        // One marginal point.
        {"!", {0, 0, NO_POINT}},
        {"!.", {1, 0, {0, 0}}},
        {".!", {1, 0, {0, 1}}},
        {"*.", {0, 0, NO_POINT}}, // the marginal end holds a stone
        {"!..", {1, 1, NO_POINT}},
        {"!X.", {1, 0, {0, 0}}},
        {"!...", {1, 1, NO_POINT}},
        {"!.X.", {1, 1, NO_POINT}}, // M occupied, M' empty
        {".XX!", {1, 0, {0, 3}}},
        {"!....", {2, 1, {0, 0}}},
        {"!.....", {2, 2, NO_POINT}},
        {"!......", NO_RESULT},
        // Two marginal points.
        {"!.!", {0, 0, NO_POINT}},
        {"!..!", {1, 0, {0, 0}}},
        {"!...!", {1, 1, NO_POINT}},
        {"!....!", {1, 1, NO_POINT}},
        {"!.....!", {2, 1, {0, 0}}},
        {"!......!", {2, 2, NO_POINT}},
        // Not lines.
        {"...\n-.-", NO_RESULT}, // a point with three neighbours
        {".!.", NO_RESULT},      // a marginal point inside the line
    };
    for (const Case &c : cases) {
        setup_eye_spaces(c.diagram);
        const eye_value value = linear_value_of_space_at(0, 0);
        EXPECT_EQ(value, c.value) << c.diagram << " gave " << value.max_eyes << "/"
                                  << value.min_eyes << " at " << value.vital_point.i << ","
                                  << value.vital_point.j;
    }
}

TEST(LinearEyeValue, ALineLackingThePointItsCaseNamesIsLeftToTheSizeRule)
{
    // Two pairs joined by a half-eye link between B5 and D5: four points, each
    // inner one with two neighbours, but no middle point has the other one
    // next to it on the board.
    setup_eye_spaces(". . - . .");
    link_half_eye(point{0, 1}, point{0, 3});
    EXPECT_EQ(linear_value_of_space_at(0, 0), NO_RESULT);
    half_eye_table[0][1].kind = FALSE_EYE; // no shape may read the link either
    EXPECT_EQ(testing::evaluate_space_at(0, 0), (eye_value{2, 2, NO_POINT}));
}

} // namespace
} // namespace stonewit
