// Placing stones: captures, ko, suicide and legality.
#include "board/board.h"
#include "diagram.h"
#include "reading/depth_limits.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::board_diagram;
using testing::key_is_consistent;
using testing::setup_position;
using testing::snapshot;

// The return value of place_stone is checked as a sum over the four neighbours: an empty point
// adds one and the captured white string adds its two stones, giving 5.
TEST(PlaceStone, CapturesAStringCountingTheLoserAndTheNeighbours)
{
    setup_position(R"(
        . X X . .
        X O O . .
        . X X . .
        . . . . .
        . . . . .)");
    // North, south and east of (1,3) are empty; west captures two stones.
    EXPECT_EQ(place_stone(1, 3, BLACK), 1 + 1 + 2 + 1);
    // Each counter is named for the side that lost the stones, so Black's capture raises
    // captured_white.
    EXPECT_EQ(captured_white, 2);
    EXPECT_EQ(captured_black, 0);
    EXPECT_EQ(board_diagram(), ".XX..\n"
                               "X..X.\n"
                               ".XX..\n"
                               ".....\n"
                               ".....\n");
    EXPECT_EQ(ko_point, NO_POINT);
    EXPECT_TRUE(key_is_consistent());
}

// Both white stones, (0,2) and (2,2), have (1,2) as their last liberty, so one move takes two
// separate strings. The total captured is then two, and the new stone also has black neighbours at
// (1,1) and (1,3), so White has no single-stone recapture to forbid.
TEST(PlaceStone, CapturingTwoLoneStonesAtOnceSetsNoKo)
{
    setup_position(R"(
        . X O X .
        . X . X .
        . X O X .
        . . X . .
        . . . . .)");
    place_stone(1, 2, BLACK);
    EXPECT_EQ(captured_white, 2);
    EXPECT_EQ(ko_point, NO_POINT);
}

TEST(PlaceStone, PassOnlyClearsTheKoPoint)
{
    setup_position(R"(
        . . . . .
        . X O . .
        X O . O .
        . X O . .
        . . . . .)");
    place_stone(2, 2, BLACK);
    ASSERT_EQ(ko_point, (point{2, 1}));
    std::string before = board_diagram();
    // Both coordinates equal to the board size, here 5, mean a pass. It returns -1, which cannot
    // be confused with a sum of liberties and captures.
    EXPECT_EQ(place_stone(5, 5, WHITE), -1);
    EXPECT_EQ(ko_point, NO_POINT);
    EXPECT_EQ(board_diagram(), before);
    // board_key has its own ko field, so dropping the ko must reach the key as well as ko_point.
    EXPECT_TRUE(key_is_consistent());
}

TEST(Ko, RecaptureIsRefusedUntilAnotherStoneIsPlaced)
{
    setup_position(R"(
        . . . . .
        . X O . .
        X O . O .
        . X O . .
        . . . . .)");
    EXPECT_TRUE(is_legal_move(2, 2, BLACK));  // no liberty of its own, but it captures
    place_stone(2, 2, BLACK);
    EXPECT_EQ(ko_point, (point{2, 1}));
    EXPECT_EQ(board_key.ko_i, 2);
    EXPECT_TRUE(key_is_consistent());

    // The ko binds one side: White may not retake at (2,1), while Black may fill it. push_move
    // applies the same rule as is_legal_move.
    EXPECT_FALSE(is_legal_move(2, 1, WHITE));
    EXPECT_FALSE(push_move(2, 1, WHITE, "test"));
    EXPECT_TRUE(is_legal_move(2, 1, BLACK));  // the capturer may fill the ko

    // One stone anywhere else lifts the ban, even though White plays twice in a row here. Retaking
    // then captures (2,2) and moves the ko there, so the ban now falls on Black.
    place_stone(4, 4, WHITE);  // a ko threat elsewhere
    EXPECT_TRUE(is_legal_move(2, 1, WHITE));
    place_stone(2, 1, WHITE);
    EXPECT_EQ(captured_black, 1);
    EXPECT_EQ(ko_point, (point{2, 2}));
}

// A ko at (0,1) has no row above it, so the side that may fill it has to be told from other
// neighbours; (1,1) below is black, hence Black may play there and White may not.
TEST(Ko, OnTheTopRowIsJudgedByTheRowBelow)
{
    setup_position(R"(
        X O . O .
        . X O . .
        . . . . .
        . . . . .
        . . . . .)");
    place_stone(0, 2, BLACK);
    ASSERT_EQ(ko_point, (point{0, 1}));
    EXPECT_FALSE(is_legal_move(0, 1, WHITE));
    EXPECT_TRUE(is_legal_move(0, 1, BLACK));
}

TEST(Ko, CaptureWithTwoLibertiesOrAFriendSetsNone)
{
    struct Case {
        const char *name;
        const char *diagram;
        point move;
    };
    // Both moves capture the lone stone at (2,1), yet White playing back there would not take a
    // single stone. In the first, (1,2) and (2,3) are still open; in the second, the new stone is
    // joined to (1,2), whose string has more liberties.
    const Case cases[] = {
        {"two liberties after the capture", R"(
            . . . . .
            . X . . .
            X O . . .
            . X O . .
            . . . . .)", {2, 2}},
        {"a friendly neighbour", R"(
            . . . . .
            . X X . .
            X O . O .
            . X O . .
            . . . . .)", {2, 2}},
    };
    for (const Case &c : cases) {
        setup_position(c.diagram);
        place_stone(c.move.i, c.move.j, BLACK);
        EXPECT_EQ(captured_white, 1) << c.name;
        EXPECT_EQ(ko_point, NO_POINT) << c.name;
    }
}

TEST(Legality, SuicideOccupiedAndJoining)
{
    setup_position(R"(
        . O . X .
        O . O . X
        . O X . .
        . . . . .
        . . . . .)");
    struct Case {
        point p;
        int colour;
        bool legal;
        const char *why;
    };
    // At (1,1) the four white neighbours have other liberties, so Black captures nothing and dies,
    // while White simply connects. At (0,4) Black has no empty neighbour but gains the liberties
    // of (0,3) and (1,4).
    const Case cases[] = {
        {{1, 1}, BLACK, false, "suicide: no liberty and no capture"},
        {{1, 1}, WHITE, true, "own eye"},
        {{0, 1}, BLACK, false, "occupied"},
        {{0, 4}, BLACK, true, "no empty neighbour but joins strings with liberties"},
        {{5, 5}, BLACK, true, "a pass"},
    };
    for (const Case &c : cases) {
        // Legality is a pure query: it must leave both the position and the search's node count as
        // they were.
        auto before = snapshot();
        int nodes = node_count;
        EXPECT_EQ(is_legal_move(c.p.i, c.p.j, c.colour), c.legal) << c.why;
        EXPECT_EQ(snapshot(), before) << c.why;
        EXPECT_EQ(node_count, nodes) << "is_legal_move does not count nodes";
    }
}

TEST(PushMove, SuicideIsRefusedButCounted)
{
    setup_position(R"(
        . O . . .
        O . O . .
        . O . . .
        . . . . .
        . . . . .)");
    auto before = snapshot();
    int nodes = node_count;
    EXPECT_FALSE(push_move(1, 1, BLACK, "test"));
    EXPECT_EQ(snapshot(), before);
    // A suicide costs a node although the board ends up unchanged, unlike refusals for an occupied
    // point or a ko, which add none. The equal snapshots also show that node_count is not part of
    // a snapshot.
    EXPECT_EQ(node_count, nodes + 1);
}

TEST(PushMove, PushAndPopRestoreEverything)
{
    setup_position(R"(
        . . . . .
        . X O . .
        X O . O .
        . X O . .
        . . . . .)");
    auto before = snapshot();
    ASSERT_TRUE(push_move(2, 2, BLACK, "test"));
    EXPECT_EQ(stack_depth, 1);
    EXPECT_EQ(captured_white, 1);
    // A refused push leaves nothing to undo, so three pops match the three pushes that succeeded.
    EXPECT_FALSE(push_move(2, 1, WHITE, "test"));
    ASSERT_TRUE(push_ko_move(2, 1, WHITE, "test"));  // the recapture, ignoring the ko
    EXPECT_EQ(captured_black, 1);
    ASSERT_TRUE(push_move(0, 0, BLACK, "test"));
    pop_move();
    pop_move();
    pop_move();
    EXPECT_EQ(snapshot(), before);
}

TEST(PushMove, TheFullStackRefusesEverythingButAPass)
{
    setup_position(R"(
        . . . . .
        . . . . .
        . . . . .
        . . . . .
        . . . . .)");
    auto before = snapshot();
    // Passes fill the stack without touching the board, so no push can fail for want of a legal
    // point.
    for (int k = 0; k < MAX_STACK_DEPTH; k++)
        ASSERT_TRUE(push_move(5, 5, k % 2 ? WHITE : BLACK, "pass"));
    EXPECT_EQ(stack_depth, 158);
    EXPECT_FALSE(is_legal_move(2, 2, BLACK));
    EXPECT_TRUE(is_legal_move(5, 5, BLACK));
    EXPECT_FALSE(push_move(2, 2, BLACK, "test"));
    // A pass stays legal at full depth, but pushing it still needs a stack level, so is_legal_move
    // returning true does not guarantee that push_move succeeds.
    EXPECT_FALSE(push_move(5, 5, BLACK, "pass"));
    EXPECT_FALSE(push_ko_move(2, 2, BLACK, "test"));
    EXPECT_EQ(stack_depth, 158);
    while (stack_depth > 0)
        pop_move();
    EXPECT_EQ(snapshot(), before);
}

TEST(NodeCount, CountsEveryPlacedTrialMoveAndNoRefusal)
{
    setup_position(R"(
        . . . . .
        . X O . .
        X O . O .
        . X O . .
        . . . . .)");
    place_stone(2, 2, BLACK);  // ko at (2,1)
    struct Case {
        const char *name;
        // Lambdas without captures convert to this plain function pointer.
        bool (*push)();
        int added;
    };
    const Case cases[] = {
        {"occupied", [] { return push_move(1, 1, WHITE, "t"); }, 0},
        {"ko", [] { return push_move(2, 1, WHITE, "t"); }, 0},
        {"ordinary move", [] { return push_move(4, 4, WHITE, "t"); }, 1},
        {"pass", [] { return push_move(5, 5, WHITE, "t"); }, 1},
        {"ko move ignoring the ko", [] { return push_ko_move(2, 1, WHITE, "t"); }, 1},
        {"ko move on an occupied point", [] { return push_ko_move(1, 1, WHITE, "t"); }, 0},
    };
    for (const Case &c : cases) {
        int before = node_count;
        bool pushed = c.push();
        EXPECT_EQ(node_count - before, c.added) << c.name;
        // Popping brings back the ko at (2,1), so each case starts from the same position; popping
        // after a refusal would undo a move that was never pushed.
        if (pushed)
            pop_move();
    }
}

TEST(PushKoMoveDeathTest, AKoMoveCapturingNothingStops)
{
    setup_position(R"(
        . O .
        O . O
        . O .)");
    // push_ko_move demands a capture: where push_move would just return false for this suicide, it
    // ends the program with code 1. EXPECT_EXIT runs the call in a child process, so the test run
    // itself goes on.
    EXPECT_EXIT(push_ko_move(1, 1, BLACK, "t"), ::testing::ExitedWithCode(1), "push_ko_move");
}

TEST(Legality, PointsOffTheBoardAreNoMoves)
{
    testing::setup_empty_board(9);
    // One coordinate equal to the board size is off the board; it takes both to make a pass.
    EXPECT_FALSE(is_legal_move(9, 3, BLACK));
    EXPECT_FALSE(is_legal_move(3, 9, BLACK));
    EXPECT_FALSE(is_legal_move(-1, 0, BLACK));
    EXPECT_TRUE(is_legal_move(9, 9, BLACK)) << "the pass";
}

TEST(ClearBoard, EmptiesTheBoardButKeepsCountersAndCopiesTheDepthSettings)
{
    setup_position(R"(
        . X X . .
        X O O . .
        . X X . .
        . . . . .
        . . . . .)");
    place_stone(1, 3, BLACK);
    ASSERT_TRUE(push_move(4, 4, WHITE, "t"));
    pop_move();
    int nodes = node_count;
    // The setting and the limit in force are given different values, so a depth_limit of 9
    // afterwards can only have come from the setting.
    depth_setting.depth = 9;
    depth_limit = 30;
    clear_board();
    EXPECT_EQ(testing::board_diagram(), ".....\n.....\n.....\n.....\n.....\n");
    EXPECT_EQ(ko_point, NO_POINT);
    EXPECT_EQ(captured_white, 2);
    EXPECT_EQ(node_count, nodes);
    EXPECT_EQ(depth_limit, 9);
    EXPECT_TRUE(key_is_consistent());
    // These settings are global, so they are put back to their defaults and applied again, or
    // later tests would read with a depth of 9.
    depth_setting = {};
    apply_depth_settings();
}

TEST(ColoursPlayed, CollectsOnlyStonesOfTheRealGame)
{
    setup_position(R"(
        . . .
        . . .
        . . .)");
    // clear_board keeps this value, so the test sets its own starting point.
    colours_played = 0;
    ASSERT_TRUE(push_move(0, 0, WHITE, "test"));
    pop_move();
    EXPECT_EQ(colours_played, 0);
    // Had the trial move by White been recorded, the result here would not be BLACK alone.
    place_stone(1, 1, BLACK);
    EXPECT_EQ(colours_played, BLACK);
    clear_board();
    EXPECT_EQ(colours_played, BLACK);
}

} // namespace
} // namespace stonewit
