// Reading on random positions of several sizes: every call leaves the
// position as it found it, and the answers keep their contracts.
#include "board/board.h"
#include "diagram.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <random>

namespace stonewit {
namespace {

using testing::restoring;

// Fills the board at random, then removes every string left without a
// liberty, so that the position could arise in a game.
void random_position(std::mt19937 &random, int size, int percent_stones)
{
    testing::setup_empty_board(size);
    for (int i = 0; i < size; i++)
        for (int j = 0; j < size; j++)
            if (static_cast<int>(random() % 100) < percent_stones)
                board[i][j] = static_cast<unsigned char>(random() % 2 == 0 ? BLACK : WHITE);
    for (int i = 0; i < size; i++)
        for (int j = 0; j < size; j++)
            if (board[i][j] != EMPTY && approxlib(i, j, board[i][j], 1) == 0)
                board[i][j] = EMPTY;
    compute_position_key(board_key);
}

// A move given with code 1 or 2 was played during the reading, so it is
// legal for the side that gets it; code 3 may need a ko threat first.
void expect_playable(int code, point move, int colour, const char *routine)
{
    if (code == READ_SUCCESS || code == READ_KO_FIRST) {
        if (move == NO_POINT)
            return;
        EXPECT_TRUE(is_legal_move(move.i, move.j, colour))
            << routine << " code " << code << " at " << testing::vertex_text(move) << "\n"
            << testing::board_diagram();
    }
}

TEST(ReadingStress, RandomPositionsAreRestoredAndAnswersKeepTheirContracts)
{
    std::mt19937 random(20240611);
    int strings_read = 0;
    for (int size : {5, 7, 9, 13}) {
        for (int round = 0; round < 6; round++) {
            random_position(random, size, 35 + 5 * (round % 6));
            clear_reading_cache(current_reading_cache());
            bool seen[MAX_BOARD][MAX_BOARD] = {};
            for (int i = 0; i < size; i++)
                for (int j = 0; j < size; j++) {
                    const int colour = board[i][j];
                    if (colour == EMPTY || seen[string_origin(i, j).i][string_origin(i, j).j])
                        continue;
                    seen[string_origin(i, j).i][string_origin(i, j).j] = true;
                    strings_read++;
                    point move = NO_POINT;
                    int code = restoring([&] { return attack_string(i, j, &move.i, &move.j); });
                    expect_playable(code, move, other_colour(colour), "attack_string");
                    move = NO_POINT;
                    code = restoring([&] { return defend_string(i, j, &move.i, &move.j); });
                    expect_playable(code, move, colour, "defend_string");

                    int libs = approxlib(i, j, colour, 5);
                    if (libs == 3 || libs == 4) {
                        code = restoring([&] { return libs == 3 ? defend3(i, j) : defend4(i, j); });
                        EXPECT_TRUE(code == READ_FAIL || code == READ_SUCCESS) << code;
                    }
                    restoring([&] { return break_chain2(i, j); });
                }
            for (int i = 0; i < size; i++)
                for (int j = 0; j < size; j++)
                    if (board[i][j] == EMPTY)
                        restoring([&] { return safe_move(i, j, BLACK) + safe_move(i, j, WHITE); });
        }
    }
    EXPECT_GT(strings_read, 500);
}

} // namespace
} // namespace stonewit
