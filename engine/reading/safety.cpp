// Two small tests of a single move: is a capture a snapback, and can a stone
// played here be captured outright.
#include "board/game.h"
#include "board/position_guard.h"
#include "board/trace.h"
#include "reading/reading.h"

namespace stonewit {

namespace {

// The answers of safe_move at the real position, per colour and point, with
// the move number they were computed at (-1: none).
struct safe_move_entry {
    int stamp;
    int answer;
};
struct safe_move_table {
    safe_move_entry entry[2][MAX_BOARD][MAX_BOARD];
};

constexpr safe_move_table empty_safe_move_table()
{
    safe_move_table table{};
    for (auto &colour : table.entry)
        for (auto &row : colour)
            for (safe_move_entry &entry : row)
                entry = {-1, 0};
    return table;
}

safe_move_table safe_moves = empty_safe_move_table();

} // namespace

int snapback(int si, int sj, int i, int j, int colour)
{
    if (is_ko_capture(i, j, colour))
        return 0;
    position_guard guard("snapback");
    if (!push_move(i, j, colour, "snapback", si, sj)) {
        trace("KO VIOLATION at %m!\n", i, j);
        return 1;
    }
    int answer = 0;
    if (approxlib(si, sj, board[si][sj], 3) < 2 && found_stones() > 1) {
        trace("SNAPBACK at %m!\n", i, j);
        answer = 1;
    }
    pop_move();
    return answer;
}

int safe_move(int i, int j, int colour)
{
    safe_move_entry &entry = safe_moves.entry[colour - 1][i][j];
    if (stack_depth == 0 && entry.stamp == move_number)
        return entry.answer;
    position_guard guard("safe_move");
    int answer = 0;
    if (push_move(i, j, colour, "safe_move", i, j)) {
        answer = attack_string(i, j) != READ_SUCCESS ? 1 : 0;
        pop_move();
    }
    if (stack_depth == 0)
        entry = {move_number, answer};
    return answer;
}

void clear_safe_move_cache() { safe_moves = empty_safe_move_table(); }

} // namespace stonewit
