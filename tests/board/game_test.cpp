// The game interface: setters and their refusals, handicap points, moves.
#include "board/board.h"
#include "board/game.h"
#include "board/record.h"
#include "diagram.h"
#include "shared_positions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

// Works through one table of set calls, each with the value tried, the expected return code and
// the getter that shows what was kept. The rows share one game state and run in order, so a
// refused row is checked against whatever the row before it left.
TEST(GameInfo, SettersRefuseOutOfRangeValuesAndKeepTheOld)
{
    reset_game_info();
    struct Case {
        const char *name;
        int (*set)(int);
        int (*get)();
        int value;
        int result;
    };
    const Case cases[] = {
        {"size 2", set_board_size, get_board_size, 2, 0},
        {"size 22", set_board_size, get_board_size, 22, 0},
        {"size 3", set_board_size, get_board_size, 3, 1},
        {"size 21", set_board_size, get_board_size, 21, 1},
        {"handicap 10", set_handicap, get_handicap, 10, 0},
        {"handicap -1", set_handicap, get_handicap, -1, 0},
        {"handicap 0", set_handicap, get_handicap, 0, 1},
        {"handicap 9", set_handicap, get_handicap, 9, 1},
        {"move number -1", set_move_number, get_move_number, -1, 0},
        {"move number 7", set_move_number, get_move_number, 7, 1},
        {"computer 3", set_computer_player, get_computer_player, 3, 0},
        {"computer 6", set_computer_player, get_computer_player, 6, 1},
        {"computer 0", set_computer_player, get_computer_player, 0, 1},
    };
    for (const Case &c : cases) {
        // Read just before the set, because the value to be kept changes from row to row: size 22
        // must leave the value found here, while the accepted size 3 becomes the old value for the
        // size 21 row.
        int old = c.get();
        EXPECT_EQ(c.set(c.value), c.result) << c.name;
        EXPECT_EQ(c.get(), c.result ? c.value : old) << c.name;
    }
    // The last accepted size is 21, so finding 19 below shows that the reset really restores the
    // default and not merely that nothing had changed.
    reset_game_info();
    EXPECT_EQ(get_board_size(), 19);
    // Exact comparison works here because 5.5 has an exact binary form.
    EXPECT_EQ(get_komi(), 5.5F);
    EXPECT_EQ(get_to_move(), BLACK);
    EXPECT_EQ(get_computer_player(), WHITE);
}

TEST(GameInfo, ComputerPlaysAndToggle)
{
    reset_game_info();
    set_computer_player(COMPUTER_PLAYS_BOTH);
    EXPECT_TRUE(computer_plays(WHITE) && computer_plays(BLACK));
    set_computer_player(COMPUTER_PLAYS_NEITHER);
    EXPECT_FALSE(computer_plays(WHITE) || computer_plays(BLACK));
    set_computer_player(BLACK);
    EXPECT_TRUE(computer_plays(BLACK) && !computer_plays(WHITE));

    // Sets the side explicitly so that the toggle has a known start; after the reset it would be
    // Black's turn and the toggle would give White.
    set_to_move(WHITE);
    EXPECT_EQ(toggle_to_move(), 1);
    EXPECT_EQ(get_to_move(), BLACK);
}

TEST(GameInfoDeathTest, SetToMoveWithANonColourStops)
{
    // The statement runs in a child process, so its exit does not end the test run. The empty
    // pattern accepts whatever is written to stderr; only exit code 1 is required.
    EXPECT_EXIT(set_to_move(EMPTY), ::testing::ExitedWithCode(1), "");
}

// Scans row by row, so the list comes out sorted by row and then column. The handicap test sorts
// its expected points the same way before comparing.
std::vector<point> black_stones()
{
    std::vector<point> stones;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] == BLACK)
                stones.push_back({i, j});
    return stones;
}

// The setup stones recorded in the root, in order, as points.
std::vector<point> recorded_setup_stones()
{
    std::vector<point> stones;
    // The text gives the column letter first and the row letter second, so the two are swapped:
    // "gc" becomes row 2, column 6. Each AB value is read as exactly one point.
    for (const record_property *p = record_root->props; p != nullptr; p = p->next)
        if (property_is(p, "AB"))
            stones.push_back({property_value(p)[1] - 'a', property_value(p)[0] - 'a'});
    return stones;
}

std::string recorded_handicap()
{
    // Returns the first HA value. The fallback text can't equal a number, so a root without HA
    // fails the comparison instead of passing as zero.
    for (const record_property *p = record_root->props; p != nullptr; p = p->next)
        if (property_is(p, "HA"))
            return property_value(p);
    return "(none)";
}

TEST(Handicap, PointsByBoardSizeAndCount)
{
    struct Case {
        int size;
        int asked;
        std::vector<point> order; // in the order they are recorded
    };
    // The far line mirrors the near one: on 13x13 it is 13 - 1 - 3 = 9, on 8x8 it is 8 - 1 - 2 =
    // 5. The centre comes first for 5 and 7 stones but last for 9. Small boards give fewer than
    // asked: 8x8 stops at four and 6x6 gives none.
    const Case cases[] = {
        {13, 9, {{3, 9}, {9, 3}, {3, 3}, {9, 9}, {6, 3}, {6, 9}, {3, 6}, {9, 6}, {6, 6}}},
        {19, 9, {{3, 15}, {15, 3}, {3, 3}, {15, 15}, {9, 3}, {9, 15}, {3, 9}, {15, 9}, {9, 9}}},
        {9, 5, {{4, 4}, {2, 6}, {6, 2}, {2, 2}, {6, 6}}},
        {19, 2, {{3, 15}, {15, 3}}},
        {19, 7, {{9, 9}, {3, 15}, {15, 3}, {3, 3}, {15, 15}, {9, 3}, {9, 15}}},
        {8, 9, {{2, 5}, {5, 2}, {2, 2}, {5, 5}}},
        {6, 9, {}},
    };
    for (const Case &c : cases) {
        // The checks below read the root's properties, so they depend on starting each row without
        // HA or AB left from the row before.
        testing::setup_empty_board(c.size);
        int placed = place_handicap(c.asked);
        EXPECT_EQ(placed, static_cast<int>(c.order.size())) << c.size << "x" << c.size;
        EXPECT_EQ(recorded_setup_stones(), c.order) << c.size << "x" << c.size;
        // HA holds the number placed, not the number asked: 9 asked on 8x8 records "4", and on 6x6
        // it records "0".
        EXPECT_EQ(recorded_handicap(), std::to_string(c.order.size()));
        // A copy is sorted because the record keeps placing order while the board scan yields row
        // order. For 9x9 the centre (4,4) moves from first to third.
        auto sorted = c.order;
        std::sort(sorted.begin(), sorted.end(),
                  [](point a, point b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
        EXPECT_EQ(black_stones(), sorted);
        EXPECT_TRUE(testing::key_is_consistent());
    }
}

TEST(Moves, UserMoveRefusesIllegalMovesAndChangesNothing)
{
    testing::setup_position(R"(
        . O . . .
        O . . . .
        . . . . .
        . . . . .
        . . . . .)");
    auto before = testing::snapshot();
    int number = get_move_number();
    // The corner is empty, but White holds both neighbours and each of those stones has another
    // liberty, so Black would capture nothing and have no liberty. The next call tries an occupied
    // point.
    EXPECT_FALSE(user_move(0, 0, BLACK));
    EXPECT_FALSE(user_move(0, 1, BLACK));
    EXPECT_EQ(testing::snapshot(), before);
    EXPECT_TRUE(user_move(2, 2, BLACK));
    EXPECT_EQ(board[2][2], BLACK);
    EXPECT_EQ(get_move_number(), number) << "the caller advances the move number";
}

TEST(Moves, AComputerPassClearsTheKoAndAdvancesTheMoveNumber)
{
    // Both sides live; Black takes the ko and nothing is left for White to play.
    testing::setup_position(testing::settled_with_a_ko);
    place_stone(4, 5, BLACK);
    // Must hold before the pass, or the later check that the ko is gone would prove nothing.
    ASSERT_EQ(ko_point, (point{4, 4}));
    std::string before = testing::board_diagram();
    int number = get_move_number();
    // Filled in by computer_move. Both start on the board, so the 9,9 expected below, which is the
    // board size in both coordinates and stands for a pass, has to come from the call.
    int i = 0;
    int j = 0;
    EXPECT_FALSE(computer_move(i, j, WHITE));
    EXPECT_EQ((point{i, j}), (point{9, 9}));
    EXPECT_EQ(testing::board_diagram(), before);
    EXPECT_EQ(ko_point, NO_POINT);
    // Unlike user_move, which leaves the number to its caller, computer_move advances it itself,
    // even for a pass.
    EXPECT_EQ(get_move_number(), number + 1);
}

} // namespace
} // namespace stonewit
