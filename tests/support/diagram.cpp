/*
 * Turns text diagrams into positions on the engine's global board and back, and captures that
 * global state for comparison. Setting up starts a new game, writes the stones straight into the
 * board array and then computes the position key anew.
 */
#include "diagram.h"

#include "board/board.h"
#include "board/random.h"
#include "generators/new_game.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace stonewit::testing {

// Dropping blanks and empty lines lets a raw string be indented freely and start with a line
// break.
std::vector<std::string> diagram_rows(const char *diagram)
{
    std::vector<std::string> rows;
    std::istringstream in(diagram);
    std::string line;
    while (std::getline(in, line)) {
        std::string row;
        for (char c : line)
            if (c != ' ' && c != '\t' && c != '\r')
                row += c;
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

// The number of rows gives the board size, and each row must be as long. A failed ASSERT only
// returns from here, so the caller runs on with a partly set position.
void setup_position(const char *diagram)
{
    const std::vector<std::string> rows = diagram_rows(diagram);
    int size = static_cast<int>(rows.size());
    // The same seed each time makes random choices repeat from run to run.
    fix_random_seed(true, 12345);
    ASSERT_TRUE(start_new_game(size, 5.5F, WHITE)) << "bad diagram size " << size;
    for (int i = 0; i < size; i++) {
        ASSERT_EQ(static_cast<int>(rows[i].size()), size) << "row " << i << " of the diagram";
        for (int j = 0; j < size; j++) {
            char c = rows[i][j];
            ASSERT_TRUE(std::strchr("XO.+", c) != nullptr) << "bad diagram character " << c;
            board[i][j] = c == 'X' ? BLACK : c == 'O' ? WHITE : EMPTY;
        }
    }
    // The direct writes above bypass the key, which would otherwise still describe the board
    // before them.
    compute_position_key(board_key);
}

void setup_empty_board(int size)
{
    std::string diagram;
    for (int k = 0; k < size; k++)
        diagram += std::string(static_cast<std::size_t>(size), '.') + "\n";
    setup_position(diagram.c_str());
}

std::string board_diagram()
{
    std::string out;
    for (int i = 0; i < board_size; i++) {
        for (int j = 0; j < board_size; j++)
            out += board[i][j] == BLACK ? 'X' : board[i][j] == WHITE ? 'O' : '.';
        out += '\n';
    }
    return out;
}

// Board and key are copied as raw bytes, the board as the whole array, so a change outside the
// current board size shows too.
position_snapshot snapshot()
{
    position_snapshot s;
    s.board.assign(reinterpret_cast<const char *>(board), sizeof board);
    s.ko_i = ko_point.i;
    s.ko_j = ko_point.j;
    s.key.assign(reinterpret_cast<const char *>(&board_key), sizeof board_key);
    s.captured_black = captured_black;
    s.captured_white = captured_white;
    s.stack_depth = stack_depth;
    return s;
}

// Computes a key from the board and compares it with the one kept in board_key.
bool key_is_consistent()
{
    position_key fresh;
    compute_position_key(fresh);
    return fresh.hash == board_key.hash && same_position(fresh, board_key);
}

} // namespace stonewit::testing
