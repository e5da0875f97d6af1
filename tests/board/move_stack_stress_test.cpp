// Random trial sequences on several board sizes: every push keeps the key in
// step with the board, and popping back restores each level exactly.
#include "board/board.h"
#include "diagram.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace stonewit {
namespace {

TEST(MoveStackStress, RandomPushesAndPopsRestoreEveryLevel)
{
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(20261222);
    int captures_seen = 0;
    for (int size : {3, 5, 9, 13, 19, 21}) {
        testing::setup_empty_board(size);
        for (int round = 0; round < 20; round++) {
            // One snapshot for each successful push, taken before it, so the last entry is what
            // the next pop must restore.
            std::vector<testing::position_snapshot> levels;
            int colour = BLACK;
            for (int tries = 0; tries < 400 && stack_depth < MAX_STACK_DEPTH; tries++) {
                // One value more than the rows: i equal to size stands for a pass and forces j to
                // size as well. On 3x3 that is about one try in four.
                int i = static_cast<int>(random() % static_cast<unsigned>(size + 1));
                int j = i == size ? size : static_cast<int>(random() % static_cast<unsigned>(size));
                auto before = testing::snapshot();
                bool legal = is_legal_move(i, j, colour);
                // Asking about legality must leave no trace, whatever the answer; push_move must
                // then give the same answer.
                ASSERT_EQ(testing::snapshot(), before);
                bool pushed = push_move(i, j, colour, "stress");
                ASSERT_EQ(pushed, legal) << "size " << size << " at " << i << "," << j;
                if (!pushed) {
                    ASSERT_EQ(testing::snapshot(), before);
                    // The colour is not switched after a refusal, so the same side tries another
                    // point.
                    continue;
                }
                // Counts pushes that capture, not stones: a push taking three stones adds one.
                if (captured_black + captured_white != before.captured_black + before.captured_white)
                    captures_seen++;
                levels.push_back(before);
                ASSERT_TRUE(testing::key_is_consistent()) << "size " << size;
                colour = other_colour(colour);
            }
            while (!levels.empty()) {
                pop_move();
                ASSERT_EQ(testing::snapshot(), levels.back()) << "size " << size;
                levels.pop_back();
            }
            // Keep some stones for the next round so that captures happen.
            for (int k = 0; k < 3; k++) {
                // These stones are placed rather than pushed, so the pops of the next round do not
                // remove them. The colour switches even when the point is illegal and nothing is
                // placed.
                int i = static_cast<int>(random() % static_cast<unsigned>(size));
                int j = static_cast<int>(random() % static_cast<unsigned>(size));
                if (is_legal_move(i, j, colour))
                    place_stone(i, j, colour);
                colour = other_colour(colour);
            }
        }
    }
    // Guards against a run that passes without testing much, since restoring captured stones is
    // the hard part of popping.
    EXPECT_GT(captures_seen, 100) << "the sequences must exercise captures";
}

} // namespace
} // namespace stonewit
