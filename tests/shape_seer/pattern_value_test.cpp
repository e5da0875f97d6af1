// The power sums around a point with their cache, and the value of a
// pattern's move by its value kind.
#include "analysed_position.h"
#include "analysis/moyo.h"
#include "board/game.h"
#include "generators/shape_seer.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

// Around E5 (4, 4): white at distances 1 and 4, black at 3 and 5; the black
// corner stone is out of reach.
const char *powers_around_e5 = R"(
    X........
    .........
    ..O......
    .........
    .X...O...
    .........
    .........
    .........
    ...X.....
)";

constexpr point e5{4, 4};

void expect_sums(power_sums sums, int mine, int theirs)
{
    EXPECT_EQ(sums.mine, mine);
    EXPECT_EQ(sums.theirs, theirs);
}

TEST(StonePower, EachStoneAddsSixLessItsDistance)
{
    testing::setup_position(powers_around_e5);
    expect_sums(stone_power(e5, WHITE), 5 + 2, 3 + 1);
}

TEST(StonePower, IsClippedToTheBoard)
{
    testing::setup_position(powers_around_e5);
    expect_sums(stone_power({0, 1}, BLACK), 5 + 2, 3);
}

TEST(StonePower, IsKeptForTheMoveNumber)
{
    testing::setup_position(powers_around_e5);
    stone_power(e5, WHITE);
    board[4][3] = BLACK;
    expect_sums(stone_power(e5, WHITE), 7, 4);
    set_move_number(move_number + 1);
    expect_sums(stone_power(e5, WHITE), 7, 4 + 5);
}

TEST(StonePower, ResetForgetsTheSums)
{
    testing::setup_position(powers_around_e5);
    stone_power(e5, WHITE);
    board[4][3] = BLACK;
    reset_power_cache();
    expect_sums(stone_power(e5, WHITE), 7, 9);
}

const pattern_rec empty_database[1] = {};

// The same move number reached with another position (an undo and another
// move) or asked for the other colour must not give the earlier sums.
TEST(StonePower, ShapeSeerStartsAfreshAtAnotherPositionOrColour)
{
    testing::analyse_position(powers_around_e5);
    int i = -1, j = -1, best_value = -1, tie_count = 2;
    find_shape_move_in(empty_database, i, j, best_value, tie_count, WHITE);
    expect_sums(stone_power(e5, WHITE), 7, 4);

    // The board changes behind the position key's back: a second run at the
    // same position (the reconsideration) keeps the sums.
    board[4][3] = BLACK;
    find_shape_move_in(empty_database, i, j, best_value, tie_count, WHITE);
    expect_sums(stone_power(e5, WHITE), 7, 4);

    compute_position_key(board_key);
    find_shape_move_in(empty_database, i, j, best_value, tie_count, WHITE);
    expect_sums(stone_power(e5, WHITE), 7, 9);

    find_shape_move_in(empty_database, i, j, best_value, tie_count, BLACK);
    expect_sums(stone_power(e5, BLACK), 9, 7);
}

struct value_case {
    const char *what;
    int kind;
    int params[4];
    int value; // at E5 for white: 7 of our power, 4 of theirs
};

void PrintTo(const value_case &c, std::ostream *out) { *out << c.what; }

class PatternValue : public ::testing::TestWithParam<value_case> {};

TEST_P(PatternValue, IsTheBaseValueAndTheTerm)
{
    testing::setup_position(powers_around_e5);
    pattern_rec pattern{};
    pattern.base_value = 30;
    pattern.value_kind = GetParam().kind;
    pattern.value_params = GetParam().kind == 0 ? nullptr : GetParam().params;
    EXPECT_EQ(pattern_value(e5, WHITE, &pattern), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    ShapeSeer, PatternValue,
    ::testing::Values(value_case{"plain", 0, {}, 30},
                      value_case{"their power", 1, {10, 1, 0, 0}, 30 + 4},
                      value_case{"their power capped", 1, {2, 3, 0, 0}, 30 + 3 * 2},
                      value_case{"both powers capped", 1, {5, 1, 5, 1}, 30 + 4 + 5},
                      value_case{"our power", 1, {0, 0, 10, 1}, 30 + 7},
                      value_case{
                          "negative caps count by size", 1, {10, 2, -10, -1}, 30 + 2 * 4 - 7}));

// A white stone at E2 (7, 4) would gain white 21 points of moyo here.
TEST(PatternValue, MoyoTermIsTheCappedMoyoGain)
{
    testing::analyse_position(powers_around_e5);
    estimate_moyo(WHITE);
    ASSERT_EQ(deltamoyo({7, 4}, WHITE), 21);
    const int uncapped[2] = {30, 2};
    const int capped[2] = {10, 2};
    pattern_rec pattern{};
    pattern.base_value = 30;
    pattern.value_kind = 2;
    pattern.value_params = uncapped;
    EXPECT_EQ(pattern_value({7, 4}, WHITE, &pattern), 30 + 2 * 21);
    pattern.value_params = capped;
    EXPECT_EQ(pattern_value({7, 4}, WHITE, &pattern), 30 + 2 * 10);
}

} // namespace
} // namespace stonewit
