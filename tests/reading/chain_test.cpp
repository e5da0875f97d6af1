// Adjacent strings, chain breaking, snapback and safe moves.
#include "board/board.h"
#include "board/game.h"
#include "diagram.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"
#include "reading/reading_support.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::restoring;
using testing::setup_position;
using testing::vertex_text;

std::string list_text(const adjacent_string_list &list)
{
    std::string text;
    for (int k = 0; k < list.count; k++)
        text += (k ? ", " : "") + vertex_text({list.row[k], list.col[k]}) + " size " +
                std::to_string(list.size[k]) + " libs " + std::to_string(list.libs[k]);
    return text;
}

TEST(AdjacentStrings, ListsEachEnemyStringOnceInWalkOrder)
{
    setup_position(R"(
        . . . . . . .
        . O O O . . .
        . O X X O . .
        . . X O . . .
        . . X . . . .
        . . . . . . .
        . . . . . . .)");
    adjacent_string_list list;
    adjacent_strings(2, 2, list);
    // The four-stone string touches Black at C6 and B5 but is listed once, where
    // the walk met it first; E5 counts F6's liberty and D4's too.
    EXPECT_EQ(list_text(list), "C6 size 4 libs 7, D4 size 1 libs 2, E5 size 1 libs 3");
}

TEST(AdjacentStrings, AnEmptyPointHasNone)
{
    setup_position(". . .\n. . .\n. . .");
    adjacent_string_list list;
    adjacent_strings(1, 1, list);
    EXPECT_EQ(list.count, 0);
}

TEST(AdjacentStrings, AStringTouchingManyStringsListsThemAll)
{
    // A black comb on 21 x 21: every third row and the first column, with a
    // white stone on every other point of the rows between (one row below the
    // last tooth): 130 lone white stones, and 161 black stones to walk.
    testing::setup_empty_board(21);
    for (int i = 0; i < 21; i++)
        for (int j = 0; j < 21; j++) {
            if (i % 3 == 0 && i < 19)
                board[i][j] = BLACK;
            else if (j == 0)
                board[i][j] = BLACK;
            else if ((i % 3 == 1 && j % 2 == 1) || (i % 3 == 2 && i < 19 && j % 2 == 0))
                board[i][j] = WHITE;
        }
    compute_position_key(board_key);
    adjacent_string_list list;
    adjacent_strings(0, 0, list);
    EXPECT_EQ(list.count, 130);
    for (int k = 0; k < list.count; k++)
        EXPECT_EQ(list.size[k], 1);
    EXPECT_EQ(string_origin(18, 20), (point{0, 0}));
}

// The entries of the full list with at most max_libs liberties.
std::string restricted_text(const adjacent_string_list &list, int max_libs)
{
    adjacent_string_list kept;
    kept.count = 0;
    for (int k = 0; k < list.count; k++)
        if (list.libs[k] <= max_libs) {
            kept.row[kept.count] = list.row[k];
            kept.col[kept.count] = list.col[k];
            kept.size[kept.count] = list.size[k];
            kept.libs[kept.count] = list.libs[k];
            kept.count++;
        }
    return list_text(kept);
}

TEST(AdjacentStrings, TheShortListKeepsTheOrderAndNamesOfTheFullOne)
{
    // Left: White's B5-C5 has one liberty and touches Black at four stones;
    // E5 has two. The walk from B4 meets B5 first, the walk from E6 meets E5
    // and then C5. One stone: D4 touches Black twice, at one stone of its
    // own; from C3 the walk meets it before C6, and with no limit the list is
    // the full one. On the edge: Black's stones on the first line have fewer
    // neighbours; A5 is in atari, B4 and D5 have two liberties.
    const char *two_shortages = R"(
        . . . . . . .
        . X X X X . .
        . O O X O . .
        . X X X . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .)";
    const char *one_stone = R"(
        . . . . . . .
        . O O O . . .
        . O X X O . .
        . . X O . . .
        . . X . . . .
        . . . . . . .
        . . . . . . .)";
    const char *on_the_edge = R"(
        O X X O .
        . O X . .
        . . . . .
        . . . . .
        . . . . .)";
    struct {
        const char *diagram;
        point stone;
        int max_libs;
        const char *expected;
    } cases[] = {
        {two_shortages, {3, 1}, 1, "B5 size 2 libs 1"},
        {two_shortages, {1, 4}, 1, "C5 size 2 libs 1"},
        {two_shortages, {3, 1}, 2, "B5 size 2 libs 1, E5 size 1 libs 2"},
        {two_shortages, {1, 4}, 2, "E5 size 1 libs 2, C5 size 2 libs 1"},
        {one_stone, {2, 2}, 1, ""},
        {one_stone, {2, 2}, 2, "D4 size 1 libs 2"},
        {one_stone, {4, 2}, 3, "D4 size 1 libs 2, E5 size 1 libs 3"},
        {one_stone, {4, 2}, MAX_POINTS, "D4 size 1 libs 2, C6 size 4 libs 7, E5 size 1 libs 3"},
        {on_the_edge, {1, 2}, 1, "A5 size 1 libs 1"},
        {on_the_edge, {1, 2}, 2, "B4 size 1 libs 2, D5 size 1 libs 2, A5 size 1 libs 1"},
    };
    for (const auto &c : cases) {
        setup_position(c.diagram);
        adjacent_string_list full;
        adjacent_strings(c.stone.i, c.stone.j, full);
        adjacent_string_list short_list;
        adjacent_strings_with_few_liberties(c.stone.i, c.stone.j, c.max_libs, short_list);
        SCOPED_TRACE(vertex_text(c.stone) + " at most " + std::to_string(c.max_libs));
        EXPECT_EQ(list_text(short_list), c.expected);
        EXPECT_EQ(list_text(short_list), restricted_text(full, c.max_libs));
    }
}

TEST(BreakChain, CapturesANeighbourInAtariAndNamesIt)
{
    setup_position(R"(
        . X O O X . .
        . X O X O . .
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .)");
    point move = NO_POINT;
    point captured = NO_POINT;
    EXPECT_EQ(
        restoring([&] { return break_chain(0, 2, &move.i, &move.j, &captured.i, &captured.j); }),
        READ_SUCCESS);
    EXPECT_EQ(vertex_text(move), "D5");
    EXPECT_EQ(vertex_text(captured), "D6");
}

TEST(BreakChain, NothingToCaptureWritesNothing)
{
    setup_position(R"(
        . . . . .
        . . X . .
        . X O X .
        . . . . .
        . . . . .)");
    point move{7, 7};
    EXPECT_EQ(restoring([&] { return break_chain(2, 2, &move.i, &move.j); }), READ_FAIL);
    EXPECT_EQ(move, (point{7, 7}));
}

// Taking D7 at C7 leaves White's three stones with one liberty.
const char *const snapback_position = R"(
    . X . X O . .
    . X O O X . .
    . . X X . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .)";

TEST(Snapback, TellsAThrowInFromAKoAndAPlainCapture)
{
    struct Case {
        const char *name;
        const char *diagram;
        point move;
        int colour;
        int expected;
    };
    const Case cases[] = {
        {"a capture answered by taking back more stones", snapback_position, {0, 2}, WHITE, 1},
        {"a ko capture, although its stone is left in atari", R"(
            . . . . .
            . X O . .
            X O . O .
            . X O . .
            . . . . .)", {2, 2}, BLACK, 0},
        {"a plain capture", R"(
            . . . . .
            . X O . .
            X O . . .
            . X O . .
            . . . . .)", {2, 2}, BLACK, 0},
        {"a move that cannot be played", R"(
            . O . . .
            O . . . .
            . . . . .
            . . . . .
            . . . . .)", {0, 0}, BLACK, 1},
    };
    for (const Case &c : cases) {
        setup_position(c.diagram);
        EXPECT_EQ(
            restoring([&] { return snapback(c.move.i, c.move.j, c.move.i, c.move.j, c.colour); }),
            c.expected)
            << c.name;
    }
}

TEST(SafeMove, IsLegalAndNotCapturableOutright)
{
    struct Case {
        const char *name;
        const char *diagram;
        point move;
        int colour;
        int expected;
    };
    const char *ko_shape = R"(
        . . . . .
        . X O . .
        X O . O .
        . X O . .
        . . . . .)";
    const Case cases[] = {
        {"open space", R"(
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)", {3, 3}, BLACK, 1},
        {"taking a ko: the stone can only be retaken through the ko", ko_shape, {2, 2}, BLACK, 1},
        {"a stone played into atari", ko_shape, {1, 0}, WHITE, 0},
        {"an occupied point", ko_shape, {1, 1}, WHITE, 0},
        {"suicide", R"(
            . O . . .
            O . . . .
            . . . . .
            . . . . .
            . . . . .)", {0, 0}, BLACK, 0},
    };
    for (const Case &c : cases) {
        setup_position(c.diagram);
        EXPECT_EQ(restoring([&] { return safe_move(c.move.i, c.move.j, c.colour); }), c.expected)
            << c.name;
    }
}

TEST(SafeMove, RemembersItsAnswersAtTheRealPositionForOneMoveNumber)
{
    setup_position(snapback_position);
    EXPECT_EQ(safe_move(0, 2, WHITE), 0);
    int nodes = node_count;
    EXPECT_EQ(safe_move(0, 2, WHITE), 0);
    EXPECT_EQ(node_count, nodes) << "the second answer comes from the cache";

    advance_move_number();
    EXPECT_EQ(safe_move(0, 2, WHITE), 0);
    EXPECT_GT(node_count, nodes) << "a new move number reads again";

    ASSERT_TRUE(push_move(6, 6, BLACK, "test"));
    for (int call = 0; call < 2; call++) {
        nodes = node_count;
        safe_move(0, 2, WHITE);
        EXPECT_GT(node_count, nodes) << "below the real position nothing is kept";
    }
    pop_move();
}

TEST(SafeMove, ANewGameForgetsTheAnswersOfTheLastOne)
{
    setup_position(R"(
        . . . . .
        . . . . .
        . . . . .
        . . . . .
        . . . . .)");
    EXPECT_EQ(safe_move(2, 2, BLACK), 1);
    // Same move number, another game: the point is now inside White's shape.
    setup_position(R"(
        . . . . .
        . . O . .
        . O . O .
        . . . . .
        . . . . .)");
    ASSERT_EQ(move_number, 0);
    EXPECT_EQ(safe_move(2, 2, BLACK), 0);
}

// The two liberties of a two-liberty string, roomier first, as the walk's
// order and order_by_space give them: from the string's ring, with the
// walk asked only when both have as much room.
TEST(LibertiesBySpace, AgreeWithTheWalkAndOrderBySpace)
{
    const struct {
        const char *name;
        const char *diagram;
        point string;
    } cases[] = {
        // D3 and B2: two empty neighbours each; the walk from C2 meets B2
        // first, the string's ring D3.
        {"as much room", R"(
            . . . . .
            . . O . .
            . O X . .
            . . X O .
            . . O . .)",
         {3, 2}},
        // C4 has two empty neighbours, D3 three.
        {"more room for one", R"(
            . . . . .
            . O . . .
            O X X . .
            O X O . .
            . O . . .)",
         {2, 1}},
        // B7 has one empty neighbour, F7 none: far apart along the string.
        {"a long string", R"(
            . . O O O . O
            O X X X X X O
            . O O O O O O
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         {1, 3}},
    };
    for (const auto &c : cases) {
        setup_position(c.diagram);
        const int colour = board[c.string.i][c.string.j];
        ASSERT_EQ(approxlib(c.string.i, c.string.j, colour, 3), 2) << c.name;
        point walked_first = found_liberty(0);
        point walked_second = found_liberty(1);
        order_by_space(walked_first, walked_second);
        point first;
        point second;
        liberties_by_space(c.string.i, c.string.j, first, second);
        EXPECT_EQ(vertex_text(first) + " " + vertex_text(second),
                  vertex_text(walked_first) + " " + vertex_text(walked_second))
            << c.name;
    }
}

} // namespace
} // namespace stonewit
