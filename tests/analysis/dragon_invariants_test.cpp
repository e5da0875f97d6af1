// The dragon analysis on random positions of small and middle board sizes: it leaves
// the position as it found it, every point holds its dragon's record, and
// every eye space's sizes count its points.
#include "analysed_position.h"

#include <gtest/gtest.h>
#include <random>

namespace stonewit {
namespace {

// Plays random legal moves, alternating colours, on a fresh board.
void play_random_position(int size, int moves, std::mt19937 &random)
{
    testing::setup_empty_board(size);
    int colour = BLACK;
    for (int k = 0; k < moves; k++) {
        // Row and column are drawn in separate statements, which fixes the order of the draws and
        // keeps the positions repeatable.
        const int i = static_cast<int>(random() % static_cast<unsigned>(size));
        const int j = static_cast<int>(random() % static_cast<unsigned>(size));
        // An illegal point uses up a turn of the loop without changing the colour, so moves is the
        // number of attempts and the board may get fewer stones.
        if (is_legal_move(i, j, colour)) {
            place_stone(i, j, colour);
            colour = other_colour(colour);
        }
    }
    // Computed after the last stone, so that the key belongs to the final position.
    compute_position_key(board_key);
}

// Walks the space again from its origin for each of its points, so every point's copy of the sizes
// is checked, not just the origin's.
void expect_eye_spaces_count_their_points(int colour)
{
    const eye_table &table = eye_table_of(colour);
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const eye_data &eye = table[i][j];
            if (eye.origin == NO_POINT)
                continue;
            // Fatal because the count below starts from this origin and means nothing if the
            // origin belongs to another space.
            ASSERT_EQ(table[eye.origin.i][eye.origin.j].origin, eye.origin);
            EXPECT_EQ(eye.color, eye_colour_of(colour));
            int points = 0;
            int marginal = 0;
            for_each_eye_point(eye.origin, table, [&](point p) {
                points++;
                marginal += table[p.i][p.j].marginal;
            });
            EXPECT_EQ(eye.esize, points) << i << "," << j;
            EXPECT_EQ(eye.msize, marginal) << i << "," << j;
        }
}

TEST(DragonInvariants, HoldOnRandomPositions)
{
    // The fixed seed gives the same positions on every run. One generator serves all sizes and
    // rounds, so changing either list alters the positions that come after.
    std::mt19937 random(20261222);
    for (int size : {5, 7, 9, 13}) {
        for (int round = 0; round < 3; round++) {
            // Half as many attempts as points, rounded down: 12 on size 5, 84 on size 13.
            play_random_position(size, size * size / 2, random);
            prepare_analysis();
            make_worms();
            // Taken after make_worms, so the comparison covers analyse_dragons alone.
            const testing::position_snapshot before = testing::snapshot();
            analyse_dragons();
            ASSERT_EQ(testing::snapshot(), before) << "size " << size;
            for (int i = 0; i < board_size; i++)
                for (int j = 0; j < board_size; j++) {
                    const dragon_data &d = dragon[i][j];
                    const dragon_data &o = dragon[d.origin.i][d.origin.j];
                    // An origin must be its own origin before its record can serve as the
                    // reference for the comparisons below.
                    ASSERT_EQ(o.origin, d.origin) << i << "," << j;
                    EXPECT_EQ(d.size, o.size);
                    EXPECT_EQ(d.genus, o.genus);
                    EXPECT_EQ(d.status, o.status);
                    EXPECT_EQ(d.value, o.value);
                    // Empty points have dragon records too, but their colour is not that of the
                    // board, so these checks are for stones only.
                    if (board[i][j] != EMPTY) {
                        EXPECT_EQ(d.color, board[i][j]);
                        EXPECT_GE(d.status, DEAD);
                        EXPECT_LE(d.status, UNKNOWN);
                    }
                }
            expect_eye_spaces_count_their_points(BLACK);
            expect_eye_spaces_count_their_points(WHITE);
        }
    }
}

} // namespace
} // namespace stonewit
