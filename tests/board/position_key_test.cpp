// The position key: incremental hash, packed board and position equality.
#include "board/board.h"
#include "board/key_updates.h"
#include "board/position_key.h"
#include "diagram.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

TEST(PositionKey, TogglingAStoneTwiceRestoresTheKey)
{
    testing::setup_empty_board(9);
    place_stone(4, 4, BLACK);
    // A copy to compare against, since the toggles below change board_key itself. The board array
    // is not touched by them.
    position_key before = board_key;
    for (int colour : {WHITE, BLACK}) {
        // The first toggle puts the stone into the key and the second takes it out again. The hash
        // and the full comparison are both checked, since the packed board has to return as well.
        key_toggle_stone(board_key, 2, 7, colour);
        EXPECT_FALSE(same_position(board_key, before));
        key_toggle_stone(board_key, 2, 7, colour);
        EXPECT_EQ(board_key.hash, before.hash);
        EXPECT_TRUE(same_position(board_key, before));
    }
    key_toggle_stone(board_key, 2, 7, EMPTY);
    EXPECT_EQ(board_key.hash, before.hash) << "a non-colour changes nothing";
}

TEST(PositionKey, PacksTwoBitsAPointOverTheUsedAreaOnly)
{
    struct Case {
        int size;
        int full_words;     // words holding 16 points each
        uint32_t last_word; // the partial word after them, 0 when none
    };
    // A black stone is the bit pair 10, so 16 of them make 0xAAAAAAAA. On 19x19, 361 = 22 * 16 +
    // 9, and the 9 points left fill 18 bits, which gives 0x2AAAA.
    const Case cases[] = {
        {19, 22, 0x2AAAA},  // 361 points: 22 full words and 9 points more
        {21, 27, 0x2AAAA},  // 441 points: 27 full words and 9 points more
        {4, 1, 0},          // 16 points fill exactly one word
        {3, 0, 0x2AAAA},    // 9 points in a partial word
    };
    for (const Case &c : cases) {
        testing::setup_empty_board(c.size);
        for (int i = 0; i < c.size; i++)
            for (int j = 0; j < c.size; j++)
                board[i][j] = BLACK;
        position_key key;
        compute_position_key(key);
        // Goes over every packed word and not just those in use, so the words past the board must
        // be zero too.
        for (int w = 0; w < PACKED_WORDS; w++) {
            uint32_t expected = w < c.full_words ? 0xAAAAAAAAU : w == c.full_words ? c.last_word : 0;
            EXPECT_EQ(key.packed_board[w], expected) << "size " << c.size << " word " << w;
        }
    }
}

TEST(PositionKey, WhiteUsesTheLowBitOfItsPair)
{
    testing::setup_empty_board(19);
    place_stone(0, 17, WHITE);  // point 17: word 1, slot 1
    // Slot 1 takes bits 2 and 3 of the word, and White sets the lower of the two.
    EXPECT_EQ(board_key.packed_board[1], 1U << 2);
    EXPECT_TRUE(testing::key_is_consistent());
}

TEST(PositionKey, TheKoPointMakesADifferentPosition)
{
    testing::setup_position(R"(
        . . . . .
        . X O . .
        X O . O .
        . X O . .
        . . . . .)");
    // Takes the single white stone at (2,1), which makes that point the ko.
    place_stone(2, 2, BLACK);
    position_key with_ko = board_key;
    ASSERT_EQ(with_ko.ko_i, 2);
    ASSERT_EQ(with_ko.ko_j, 1);
    // The ko is cleared and set on a copy, so with_ko stays as the reference. A cleared ko reads
    // -1, and setting the same point again must bring back the identical hash.
    position_key without_ko = with_ko;
    key_clear_ko(without_ko);
    EXPECT_EQ(without_ko.ko_i, -1);
    EXPECT_NE(without_ko.hash, with_ko.hash);
    EXPECT_FALSE(same_position(with_ko, without_ko));
    key_set_ko(without_ko, 2, 1);
    EXPECT_EQ(without_ko.hash, with_ko.hash);
    EXPECT_TRUE(same_position(with_ko, without_ko));
}

TEST(PositionKey, HashMatchesTheBoardAfterCapturesAndKo)
{
    testing::setup_position(R"(
        . X X . .
        X O O . .
        . X X . .
        . . . . .
        . . . . .)");
    // Fills the last liberty of the white stones at (1,1) and (1,2), so one move adds a stone to
    // the key and removes two.
    place_stone(1, 3, BLACK);
    EXPECT_TRUE(testing::key_is_consistent());
    // Compares the hash kept up move by move with one computed afresh from the board and the ko
    // point.
    EXPECT_EQ(board_key.hash, hash_board(board, ko_point.i, ko_point.j));
}

} // namespace
} // namespace stonewit
