// What every fuzz target checks besides "nothing crashed": the position the
// engine holds is a Go position (stones only inside the board, every string
// with a liberty, the key what the board says), and a check that fails ends
// the run with its reason, so that libFuzzer keeps the input.
#pragma once

#include "board/board.h"
#include "board/game.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace stonewit::fuzz {

[[noreturn]] inline void fail(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s\n%s%s", what, detail.c_str(),
                 detail.empty() || detail.back() == '\n' ? "" : "\n");
    std::abort();
}

inline void check(bool ok, const char *what, const std::string &detail = {})
{
    if (!ok)
        fail(what, detail);
}

// Everything of the game a load or a replay must reproduce.
struct game_state {
    int size;
    std::string stones;
    point ko;
    int captured_black, captured_white;
    int move_number, to_move, handicap;
    friend bool operator==(const game_state &, const game_state &) = default;
};

inline game_state current_state()
{
    game_state s{board_size, {}, ko_point, captured_black, captured_white,
                 move_number, game_info.to_move, game_info.handicap};
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            s.stones += char('0' + board[i][j]);
    return s;
}

inline std::string describe(const game_state &s)
{
    std::string text = "size " + std::to_string(s.size) + ", ko " + std::to_string(s.ko.i) +
                       "," + std::to_string(s.ko.j) + ", captured " +
                       std::to_string(s.captured_black) + "/" + std::to_string(s.captured_white) +
                       ", move " + std::to_string(s.move_number) + ", to move " +
                       std::to_string(s.to_move) + ", handicap " + std::to_string(s.handicap) +
                       "\n";
    for (int i = 0; i < s.size; i++)
        text += s.stones.substr(std::size_t(i * s.size), std::size_t(s.size)) + "\n";
    return text;
}

// Stones inside the board only, each string with a liberty, no move left on
// the stack, and the incrementally kept key equal to a fresh one.
inline void check_position()
{
    check(board_size >= 3 && board_size <= MAX_BOARD, "board size out of range");
    check(stack_depth == 0, "a trial move was left on the move stack");
    static mark_array seen;
    int generation = next_generation(seen);
    for (int i = 0; i < MAX_BOARD; i++)
        for (int j = 0; j < MAX_BOARD; j++) {
            int c = board[i][j];
            if (i >= board_size || j >= board_size) {
                check(c == EMPTY, "a stone outside the board");
                continue;
            }
            check(c == EMPTY || c == WHITE || c == BLACK, "a board point holds no colour");
            if (c == EMPTY || seen.cell[i][j] == generation)
                continue;
            // Flood the string from (i, j), looking for a liberty.
            static point stack[MAX_POINTS];
            int top = 0;
            bool liberty = false;
            stack[top++] = {i, j};
            seen.cell[i][j] = static_cast<unsigned char>(generation);
            while (top > 0) {
                point p = stack[--top];
                const int di[4] = {-1, 1, 0, 0}, dj[4] = {0, 0, -1, 1};
                for (int d = 0; d < 4; d++) {
                    int a = p.i + di[d], b = p.j + dj[d];
                    if (a < 0 || b < 0 || a >= board_size || b >= board_size)
                        continue;
                    if (board[a][b] == EMPTY)
                        liberty = true;
                    else if (board[a][b] == c && seen.cell[a][b] != generation) {
                        seen.cell[a][b] = static_cast<unsigned char>(generation);
                        stack[top++] = {a, b};
                    }
                }
            }
            check(liberty, "a string without liberties", describe(current_state()));
        }
    position_key fresh;
    compute_position_key(fresh);
    check(fresh.hash == board_key.hash && same_position(fresh, board_key),
          "the position key differs from the board");
}

} // namespace stonewit::fuzz
