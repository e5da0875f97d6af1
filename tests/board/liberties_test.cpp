// The liberty walk: counts, limits and the order in which liberties are found.
#include "board/board.h"
#include "diagram.h"

#include <gtest/gtest.h>
#include <vector>

namespace stonewit {
namespace {

using testing::setup_position;

// Copies the result of the latest approxlib call, so it must be called before another count
// replaces that result. After a limited count it holds only the liberties found up to the limit.
std::vector<point> found_liberties()
{
    std::vector<point> libs;
    for (int k = 0; k < found_lib_count; k++)
        libs.push_back(found_liberty(k));
    return libs;
}

TEST(Approxlib, FindsLibertiesInScanLineOrder)
{
    struct Case {
        const char *name;
        std::vector<point> stones;
        std::vector<point> liberties;
        int stones_found;
    };
    // From (5,5) the order is west, north, south, east. In the horizontal pair the neighbours
    // above and below (5,6) follow before the east end (5,7). In the vertical pair (5,6) is listed
    // before anything beside (6,5), since the lower stone is visited later.
    const Case cases[] = {
        {"lone stone", {{5, 5}}, {{5, 4}, {4, 5}, {6, 5}, {5, 6}}, 1},
        {"horizontal pair: the run goes east",
         {{5, 5}, {5, 6}},
         {{5, 4}, {4, 5}, {6, 5}, {4, 6}, {6, 6}, {5, 7}},
         2},
        {"vertical pair: the stone below waits on the stack",
         {{5, 5}, {6, 5}},
         {{5, 4}, {4, 5}, {5, 6}, {6, 4}, {7, 5}, {6, 6}},
         2},
        {"corner stone", {{0, 0}}, {{1, 0}, {0, 1}}, 1},
    };
    for (const Case &c : cases) {
        // The stones are then written straight into the board array, without place_stone, so
        // approxlib has to cope with a position that no move produced.
        testing::setup_empty_board(19);
        for (point p : c.stones)
            board[p.i][p.j] = BLACK;
        EXPECT_EQ(approxlib(c.stones[0].i, c.stones[0].j, BLACK, 99999),
                  static_cast<int>(c.liberties.size()))
            << c.name;
        EXPECT_EQ(found_liberties(), c.liberties) << c.name;
        EXPECT_EQ(found_stones(), c.stones_found) << c.name;
    }
}

TEST(Approxlib, StopsAtTheLimit)
{
    setup_position(R"(
        . . . . .
        . . . . .
        . . X . .
        . . . . .
        . . . . .)");
    // The two liberties kept are the first two in walking order, west (2,1) and north (1,2); south
    // and east are never reported.
    EXPECT_EQ(approxlib(2, 2, BLACK, 2), 2);
    EXPECT_EQ(found_liberties(), (std::vector<point>{{2, 1}, {1, 2}}));
    EXPECT_EQ(approxlib(2, 2, BLACK, 0), 4) << "a limit of 0 counts all";
}

TEST(Approxlib, CountsSharedLibertiesOnceAndIgnoresTheOpponent)
{
    setup_position(R"(
        . X . . .
        X . X O .
        . X X O .
        . O O . .
        . . . . .)");
    // The string (1,2)-(2,1)-(2,2) shares the liberty (1,1) between two stones.
    EXPECT_EQ(approxlib(2, 2, BLACK, 99), 3);
    // (0,2) touches only the stone (1,2) and (2,0) only (2,1), so this order shows the upper stone
    // being walked before the left one. The black stones at (0,1) and (1,0) touch the string only
    // diagonally and do not belong to it.
    EXPECT_EQ(found_liberties(), (std::vector<point>{{1, 1}, {0, 2}, {2, 0}}));
    EXPECT_EQ(found_stones(), 3);
}

TEST(Approxlib, TakesTheStartPointAsAStoneOfTheColour)
{
    setup_position(R"(
        . . . . .
        . . X . .
        . . . . .
        . . . . .
        . . . . .)");
    // An empty point asked as black joins the stone above it.
    EXPECT_EQ(approxlib(2, 2, BLACK, 99), 6);
    // The start point counts as a stone although the board has none there. The six liberties are
    // (2,1), (2,3) and (3,2) around it and (1,1), (1,3) and (0,2) around the stone above.
    EXPECT_EQ(found_stones(), 2);
}

TEST(MarkArrays, GenerationsWrapByClearing)
{
    mark_array marks{{}, 254};
    // This old mark equals the first generation after the wrap. If the wrap did not clear the
    // cells, the point would look marked in the new walk. Counting restarts at 1 because 0 is the
    // value of a cleared cell.
    marks.cell[3][3] = 1;
    EXPECT_EQ(next_generation(marks), 255);
    EXPECT_EQ(next_generation(marks), 1);
    EXPECT_EQ(marks.cell[3][3], 0) << "the wrap clears old marks";
}

} // namespace
} // namespace stonewit
