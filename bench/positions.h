// The fixed positions the benchmarks run on, and setting one up.
#pragma once

#include "board/board.h"
#include "board/random.h"
#include "generators/new_game.h"

#include <string>
#include <vector>

namespace stonewit::bench {

// Holds the benchmark boards as text and turns one of them into the program's global position. A
// diagram has one text line per board row, top row first, with blanks that carry no meaning.
// set_up reads it into rows, starts a new game of that size and writes the stones straight into
// the board, so it has to run before any analysis of the position.
struct bench_position {
    const char *name;
    const char *diagram;
};

// The two white stones form one string with two liberties, to the left of and below the lower
// stone.
inline const bench_position ladder_9x9{"ladder_9x9", R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . X O X . . . .
    . . . O X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)"};

// The same stones plus a white one at row 6, column 2 (counted from 0), which lies in the ladder's
// path.
inline const bench_position broken_ladder_9x9{"broken_ladder_9x9", R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . X O X . . . .
    . . . O X . . . .
    . . . . . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . . . .)"};

inline const bench_position middle_game_9x9{"middle_game_9x9", R"(
    . . . . . . . . .
    . . X X O O . . .
    . X O . X O . O .
    . X O O X X O . .
    . . X O . X O . .
    . X X O X . X O .
    . . O O X . X O .
    . . . O X X O . .
    . . . . . . . . .)"};

inline const bench_position middle_game_19x19{"middle_game_19x19", R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . X X O . . . . . . . . O . . . .
    . . X O O . O . . X . . . O X X . . .
    . . X O . . . . . . . . . O X . X . .
    . . X X O . . . . . . . . . O X . . .
    . . . . . . . . . . . . . . O X . . .
    . . X . . . . . . . . . . . . O X . .
    . . . . . . . . . . . . . . . . . . .
    . . O . . . . . . X . . . . . . X . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . O . . .
    . . O . . . . . . . . . . X . . O . .
    . . . . . . . . . . . . . . X X O . .
    . . . X O . . . . . . . . . O X O . .
    . . X X O . O . . O . . . O . X . . .
    . . O O X X . . . . . . . . . X O . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .)"};

// Puts the diagram's stones on a fresh board ('X' black, 'O' white).
inline void set_up(const char *diagram)
{
    std::vector<std::string> rows;
    std::string row;
    for (const char *c = diagram;; c++) {
        if (*c == '\n' || *c == '\0') {
            // The line break right after the opening of the raw string ends an empty row; skipping
            // it keeps the row count equal to the board size.
            if (!row.empty())
                rows.push_back(row);
            row.clear();
            if (*c == '\0')
                break;
        } else if (*c != ' ') {
            row += *c;
        }
    }
    // The seed is fixed before the game starts, so that random numbers drawn from here on repeat
    // from run to run.
    fix_random_seed(true, 12345);
    start_new_game(static_cast<int>(rows.size()), 5.5F, WHITE);
    for (std::size_t i = 0; i < rows.size(); i++)
        for (std::size_t j = 0; j < rows[i].size(); j++)
            board[i][j] = rows[i][j] == 'X' ? BLACK : rows[i][j] == 'O' ? WHITE : EMPTY;
    // The stones were stored without playing moves, so the key is computed from the finished
    // board.
    compute_position_key(board_key);
}

} // namespace stonewit::bench
