// The string records against fresh walks of the board: after captures of
// several strings, merges of several strings, ko, refused suicide, popping,
// and positions written straight onto the board.
#include "board/board.h"
#include "board/fatal.h"
#include "board/strings.h"
#include "diagram.h"
#include "reading/reading_cache.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace stonewit {
namespace {

using testing::setup_position;

// Every stone's records compared with a walk of its string from scratch:
// liberties, stones, and the origin (the first stone in row order that the
// walk marks). Empty when all agree, else the first disagreement.
std::string records_disagree()
{
    follow_board();
    static mark_array marks{{}, 255};
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const int colour = board[i][j];
            if (colour == EMPTY)
                continue;
            const int generation = next_generation(marks);
            const int libs = walk_string(i, j, colour, marks, MAX_POINTS + 1, generation);
            const int stones = found_stones();
            point origin = NO_POINT;
            for (int r = 0; r < board_size && origin == NO_POINT; r++)
                for (int c = 0; c < board_size && origin == NO_POINT; c++)
                    if (marks.cell[r][c] == generation && board[r][c] == colour)
                        origin = {r, c};
            const std::string at = std::to_string(i) + "," + std::to_string(j);
            if (string_liberties(i, j) != libs)
                return at + ": liberties " + std::to_string(string_liberties(i, j)) + " for " +
                       std::to_string(libs);
            if (string_stones(i, j) != stones)
                return at + ": stones " + std::to_string(string_stones(i, j)) + " for " +
                       std::to_string(stones);
            if (string_origin_of_stone(i, j) != origin)
                return at + ": origin";
        }
    return "";
}

struct trial_move {
    point at;
    int colour;
    bool legal;
};

struct trial_case {
    const char *name;
    const char *diagram;
    std::vector<trial_move> moves;
    int captured; // stones taken by the whole sequence
};

TEST(StringRecords, FollowEveryMoveAndEveryPop)
{
    const trial_case cases[] = {
        {"one stone takes three strings",
         R"(
            . . O . .
            . O X O .
            O X . O .
            . O X O .
            . . O . .)",
         // White in the middle takes the three black stones, whose last
         // liberty it was; Black may not play back into the first of them.
         {{{2, 2}, WHITE, true}, {{1, 2}, BLACK, false}},
         3},
        {"one stone joins four strings",
         R"(
            . . X . .
            . . X . .
            X X . X X
            . . X . .
            . . X . .)",
         {{{2, 2}, BLACK, true}, {{0, 3}, WHITE, true}, {{3, 3}, BLACK, true}},
         0},
        {"one stone joins a long string and a lone stone that share a liberty",
         R"(
            . . . . .
            X X X . .
            . . . X .
            . . . . .
            . . . . .)",
         {{{2, 2}, BLACK, true}, {{1, 3}, WHITE, true}},
         0},
        {"ko: the capture, the refused retake, a threat and the retake",
         R"(
            . . . . .
            . X O . .
            X O . O .
            . X O . .
            . . . . .)",
         {{{2, 2}, BLACK, true},
          {{2, 1}, WHITE, false},
          {{4, 4}, WHITE, true},
          {{0, 0}, BLACK, true},
          {{2, 1}, WHITE, true}},
         2},
        {"suicide refused in the corner, before and after it is closed",
         R"(
            . X . . .
            X . . . .
            . . . . .
            . . . . .
            . . . . .)",
         {{{0, 0}, WHITE, false}, {{1, 1}, BLACK, true}, {{0, 0}, WHITE, false}},
         0},
        {"a string in atari fills its last liberty: suicide of many stones refused",
         R"(
            O O O O .
            O X X O .
            O X . O .
            O O O O .
            . . . . .)",
         {{{2, 2}, BLACK, false}, {{2, 2}, WHITE, true}, {{0, 4}, BLACK, true}},
         3},
    };
    for (const trial_case &c : cases) {
        setup_position(c.diagram);
        const testing::position_snapshot start = testing::snapshot();
        ASSERT_EQ(records_disagree(), "") << c.name << " (set up)";
        int pushed = 0;
        for (const trial_move &m : c.moves) {
            const bool legal = push_move(m.at.i, m.at.j, m.colour, "strings");
            ASSERT_EQ(legal, m.legal) << c.name << " at " << m.at.i << "," << m.at.j;
            pushed += legal;
            EXPECT_EQ(records_disagree(), "") << c.name << " after " << m.at.i << "," << m.at.j;
        }
        EXPECT_EQ(captured_black + captured_white - start.captured_black - start.captured_white,
                  c.captured)
            << c.name;
        for (; pushed > 0; pushed--) {
            pop_move();
            EXPECT_EQ(records_disagree(), "") << c.name << " after a pop";
        }
        EXPECT_EQ(testing::snapshot(), start) << c.name;
    }
}

TEST(StringRecords, FollowAPositionWrittenOntoTheBoard)
{
    setup_position(R"(
        . . . . .
        . X X . .
        . . O . .
        . . . . .
        . . . . .)");
    ASSERT_EQ(string_origin(1, 2), (point{1, 1}));
    // Written straight onto the board: the string grows upward, loses a
    // liberty to a new white stone, and a lone black stone is lifted.
    board[0][2] = BLACK;
    board[1][0] = WHITE;
    EXPECT_EQ(string_origin(1, 2), (point{0, 2}));
    EXPECT_EQ(records_disagree(), "");
    board[0][2] = EMPTY;
    board[1][1] = EMPTY;
    EXPECT_EQ(string_origin(1, 2), (point{1, 2}));
    EXPECT_EQ(records_disagree(), "");
    ASSERT_TRUE(push_move(3, 2, WHITE, "strings"));
    EXPECT_EQ(records_disagree(), "");
    pop_move();
}

// The liberties approxlib lists on demand are those the walk finds, in its
// order, whatever the start (a stone, a lone stone, a string in atari, an
// empty point joining none, one or two strings, an opponent's stone) and the
// limit.
TEST(StringRecords, DeferredLibertiesMatchTheWalk)
{
    setup_position(R"(
        . . . . . X
        . X X . O X
        . X . X . O
        . . X X . .
        . O . . . .
        . . . X . .)");
    const point starts[] = {{1, 1}, {2, 3}, {2, 2}, {0, 2}, {4, 3}, {0, 0},
                            {4, 4}, {1, 4}, {5, 3}, {1, 5}, {0, 5}};
    static mark_array marks{{}, 255};
    ASSERT_TRUE(push_move(5, 5, WHITE, "strings"));
    for (point s : starts)
        for (int limit : {0, 1, 2, 3, 4, 6, 99}) {
            const int walked = walk_string(s.i, s.j, BLACK, marks, limit, next_generation(marks));
            const int stones = found_stones();
            std::vector<point> expected;
            for (int k = 0; k < walked; k++)
                expected.push_back(found_liberty(k));
            const int counted = approxlib(s.i, s.j, BLACK, limit);
            std::vector<point> listed;
            for (int k = 0; k < counted; k++)
                listed.push_back(found_liberty(k));
            EXPECT_EQ(counted, walked) << s.i << "," << s.j << " limit " << limit;
            EXPECT_EQ(found_lib_count, walked) << s.i << "," << s.j << " limit " << limit;
            EXPECT_EQ(listed, expected) << s.i << "," << s.j << " limit " << limit;
            EXPECT_EQ(found_stones(), stones) << s.i << "," << s.j << " limit " << limit;
        }
    pop_move();
}

// However the deferred liberties and stones are asked for (the first liberty
// alone, the stones before the liberties, the liberties one by one), they are
// the walk's. The strings have a start beside no liberty, and starts beside
// all of them but one, the last being left on the ring: met first along the
// ring of the two stones on the right is the liberty above, which the walk
// from the upper stone meets first.
TEST(StringRecords, DeferredLibertiesMatchTheWalkInAnyOrderOfAsking)
{
    setup_position(R"(
        . X X . . . .
        O X . X O X O
        . O X X O X O
        . . O O . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .)");
    enum class asking { first_then_stones, stones_then_all, first_then_all_then_stones };
    const point starts[] = {{0, 1}, {0, 2}, {1, 1}, {1, 3}, {2, 2}, {2, 3}, {1, 5},
                            {2, 5}, {0, 0}, {0, 3}, {1, 2}, {3, 1}, {3, 5}};
    static mark_array marks{{}, 255};
    for (asking order :
         {asking::first_then_stones, asking::stones_then_all, asking::first_then_all_then_stones})
        for (point s : starts)
            for (int limit : {0, 1, 2, 3, 99}) {
                const int walked =
                    walk_string(s.i, s.j, BLACK, marks, limit, next_generation(marks));
                const int stones = found_stones();
                std::vector<point> expected;
                for (int k = 0; k < walked; k++)
                    expected.push_back(found_liberty(k));
                ASSERT_EQ(approxlib(s.i, s.j, BLACK, limit), walked);
                std::vector<point> listed;
                if (order == asking::stones_then_all) {
                    EXPECT_EQ(found_stones(), stones) << s.i << "," << s.j << " limit " << limit;
                }
                if (walked > 0) {
                    listed.push_back(found_liberty(0));
                    EXPECT_EQ(listed[0], expected[0]) << s.i << "," << s.j << " limit " << limit;
                }
                if (order == asking::first_then_stones) {
                    EXPECT_EQ(found_stones(), stones) << s.i << "," << s.j << " limit " << limit;
                }
                if (order != asking::first_then_stones) {
                    for (int k = 1; k < walked; k++)
                        listed.push_back(found_liberty(k));
                    EXPECT_EQ(listed, expected) << s.i << "," << s.j << " limit " << limit;
                }
                if (order == asking::first_then_all_then_stones) {
                    EXPECT_EQ(found_stones(), stones) << s.i << "," << s.j << " limit " << limit;
                }
            }
}

#ifdef STONEWIT_CHECKS
// Liberties counted before a trial move belong to the position before it:
// asking for them afterwards is a fault of the caller.
TEST(DeferredLibertiesDeathTest, AskedForAfterAMoveStop)
{
    setup_position(R"(
        . . . . .
        . . . . .
        . . X . .
        . . . . .
        . . . . .)");
    ASSERT_EQ(approxlib(2, 2, BLACK, 5), 4);
    ASSERT_TRUE(push_move(1, 2, WHITE, "strings"));
    EXPECT_EXIT(found_liberty(0), ::testing::ExitedWithCode(EXIT_BROKEN_PRECONDITION),
                "position changed");
    pop_move();
}
#endif

TEST(StringRecords, RandomTrialSequencesOnEverySize)
{
    std::mt19937 random(20261225);
    for (int size : {3, 9, 19, 21}) {
        testing::setup_empty_board(size);
        int colour = BLACK;
        for (int round = 0; round < 6; round++) {
            int pushed = 0;
            for (int tries = 0; tries < 300 && stack_depth < MAX_STACK_DEPTH; tries++) {
                const int i = static_cast<int>(random() % static_cast<unsigned>(size));
                const int j = static_cast<int>(random() % static_cast<unsigned>(size));
                if (!push_move(i, j, colour, "strings"))
                    continue;
                pushed++;
                colour = other_colour(colour);
                ASSERT_EQ(records_disagree(), "") << "size " << size << " at " << i << "," << j;
            }
            for (; pushed > 0; pushed--) {
                pop_move();
                ASSERT_EQ(records_disagree(), "") << "size " << size << " after a pop";
            }
            // Some stones stay, played or written, so that later rounds fight.
            for (int k = 0; k < 4; k++) {
                const int i = static_cast<int>(random() % static_cast<unsigned>(size));
                const int j = static_cast<int>(random() % static_cast<unsigned>(size));
                if (k % 2 == 0 && is_legal_move(i, j, colour))
                    place_stone(i, j, colour);
                else if (board[i][j] == EMPTY)
                    board[i][j] = static_cast<unsigned char>(colour);
                colour = other_colour(colour);
            }
            ASSERT_EQ(records_disagree(), "") << "size " << size << " after round " << round;
        }
    }
}

} // namespace
} // namespace stonewit
