// The depth limits: what each one cuts off, and the raising rule.
#include "board/board.h"
#include "diagram.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"
#include "reading_check.h"

#include <climits>
#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::ask;
using testing::setup_position;

class DepthLimits : public ::testing::Test {
protected:
    void SetUp() override { clear_reading_cache(current_reading_cache()); }
    void TearDown() override
    {
        while (stack_depth > 0)
            pop_move();
        apply_depth_settings();
    }

    // Pushes passes until the stack holds depth trial moves: the same
    // position, read from deeper down.
    static void go_down_to(int depth)
    {
        while (stack_depth < depth)
            ASSERT_TRUE(push_move(board_size, board_size, BLACK, "pass"));
    }

    static int nodes_for(const char *question, std::string *answer = nullptr)
    {
        int before = node_count;
        std::string text = ask(question);
        if (answer != nullptr)
            *answer = text;
        return node_count - before;
    }
};

TEST(RaisedDepthLimits, RaisesAllFourAndRestoresThem)
{
    depth_limit = 9;
    backfill_limit = 5;
    fourlib_limit = 3;
    ko_limit = 2;
    {
        raised_depth_limits raised;
        EXPECT_EQ(depth_limit, 10);
        EXPECT_EQ(backfill_limit, 6);
        EXPECT_EQ(fourlib_limit, 4);
        EXPECT_EQ(ko_limit, 3);
        {
            raised_depth_limits again;
            EXPECT_EQ(depth_limit, 11);
        }
        EXPECT_EQ(depth_limit, 10);
    }
    EXPECT_EQ(depth_limit, 9);
    EXPECT_EQ(backfill_limit, 5);
    EXPECT_EQ(fourlib_limit, 3);
    EXPECT_EQ(ko_limit, 2);
    apply_depth_settings();
}

TEST(RaisedDepthLimits, ALimitAtTheLargestIntStaysThere)
{
    depth_limit = INT_MAX;
    backfill_limit = INT_MAX;
    fourlib_limit = INT_MAX;
    ko_limit = INT_MAX;
    {
        raised_depth_limits raised;
        EXPECT_EQ(depth_limit, INT_MAX);
        EXPECT_EQ(backfill_limit, INT_MAX);
        EXPECT_EQ(fourlib_limit, INT_MAX);
        EXPECT_EQ(ko_limit, INT_MAX);
    }
    EXPECT_EQ(depth_limit, INT_MAX);
    EXPECT_EQ(ko_limit, INT_MAX);
    apply_depth_settings();
}

// A lone white stone: four liberties.
const char *const four_liberties = R"(
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . O . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .)";

TEST_F(DepthLimits, FourLibertiesAreAttackedOnlyWithinFourlibLimit)
{
    setup_position(four_liberties);
    go_down_to(fourlib_limit);
    EXPECT_GT(nodes_for("attack D4"), 0);

    clear_reading_cache(current_reading_cache());
    go_down_to(fourlib_limit + 1);
    std::string answer;
    EXPECT_EQ(nodes_for("attack D4", &answer), 0);
    EXPECT_EQ(answer, "0");

    raised_depth_limits raised;
    EXPECT_GT(nodes_for("attack D4"), 0) << "raised, the limit reaches one move deeper";
}

TEST_F(DepthLimits, ThreeLibertiesBeyondDepthLimitAreSafeWithoutReading)
{
    setup_position(R"(
        . . . . . . .
        . . . . . . .
        . . . X . . .
        . . X O . . .
        . . X O . . .
        . . . . . . .
        . . . . . . .)");
    depth_limit = 2;
    go_down_to(3);
    std::string answer;
    EXPECT_EQ(nodes_for("defend D4", &answer), 0);
    point move{7, 7};
    EXPECT_EQ(defend_string(3, 3, &move.i, &move.j), READ_SUCCESS);
    EXPECT_EQ(move, (point{7, 7})) << "safe, without a move";
    EXPECT_EQ(nodes_for("attack D4", &answer), 0) << "attack3 stops at once";
    EXPECT_EQ(answer, "0");
}

TEST_F(DepthLimits, KoLimitCutsOffTheKoRecapture)
{
    // The string saved only by retaking a ko (see the ko tests): beyond
    // ko_limit the recapture is not tried and the string is lost.
    setup_position(R"(
        . . . . . . .
        . . . O . . .
        . . X O X X .
        . X O . O . X
        . . X O X X .
        . . . O . . .
        . . . . . . .)");
    place_stone(3, 3, BLACK);
    EXPECT_EQ(ask("defend E4"), "3 C4");
    ko_limit = -1;
    clear_reading_cache(current_reading_cache());
    EXPECT_EQ(ask("defend E4"), "0");
}

TEST_F(DepthLimits, AFullMoveStackStopsReading)
{
    // The ladder of the attack tests: with no room left on the move stack
    // no trial move can be played, so the chase cannot even start.
    setup_position(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    depth_limit = MAX_STACK_DEPTH;
    backfill_limit = MAX_STACK_DEPTH;
    go_down_to(MAX_STACK_DEPTH);
    std::string answer;
    EXPECT_EQ(nodes_for("attack D6", &answer), 0);
    EXPECT_EQ(answer, "0");
}

} // namespace
} // namespace stonewit
