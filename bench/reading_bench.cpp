// Tactical reading speed: attack_string and defend_string on every string of
// a fixed set of positions. The reading cache is emptied (untimed) before each
// pass, as move generation does. Reports reading nodes per second, nodes per
// pass and time per call.
#include "board/board.h"
#include "board/random.h"
#include "generators/new_game.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

struct bench_position {
    const char *name;
    const char *diagram;
};

const bench_position positions[] = {
    {"ladder_9x9", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)"},
    {"broken_ladder_9x9", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .)"},
    {"middle_game_9x9", R"(
        . . . . . . . . .
        . . X X O O . . .
        . X O . X O . O .
        . X O O X X O . .
        . . X O . X O . .
        . X X O X . X O .
        . . O O X . X O .
        . . . O X X O . .
        . . . . . . . . .)"},
    {"middle_game_19x19", R"(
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
        . . . . . . . . . . . . . . . . . . .)"},
};

// Puts the diagram's stones on a fresh board ('X' black, 'O' white).
void set_up(const char *diagram)
{
    std::vector<std::string> rows;
    std::string row;
    for (const char *c = diagram;; c++) {
        if (*c == '\n' || *c == '\0') {
            if (!row.empty())
                rows.push_back(row);
            row.clear();
            if (*c == '\0')
                break;
        } else if (*c != ' ') {
            row += *c;
        }
    }
    fix_random_seed(true, 12345);
    start_new_game(static_cast<int>(rows.size()), 5.5F, WHITE);
    for (std::size_t i = 0; i < rows.size(); i++)
        for (std::size_t j = 0; j < rows[i].size(); j++)
            board[i][j] = rows[i][j] == 'X' ? BLACK : rows[i][j] == 'O' ? WHITE : EMPTY;
    compute_position_key(board_key);
}

// One stone of every string.
std::vector<point> strings_of_board()
{
    std::vector<point> stones;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY && string_origin(i, j) == point{i, j})
                stones.push_back({i, j});
    return stones;
}

void read_position(benchmark::State &state, bool attack)
{
    const bench_position &position = positions[state.range(0)];
    set_up(position.diagram);
    const std::vector<point> stones = strings_of_board();
    long nodes = 0;
    long calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_reading_cache(current_reading_cache());
        node_count = 0;
        state.ResumeTiming();
        for (point p : stones) {
            int move_i = -1;
            int move_j = -1;
            int code = attack ? attack_string(p.i, p.j, &move_i, &move_j)
                              : defend_string(p.i, p.j, &move_i, &move_j);
            benchmark::DoNotOptimize(code);
        }
        nodes += node_count;
        calls += static_cast<long>(stones.size());
    }
    state.SetLabel(position.name);
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["time/call"] = benchmark::Counter(
        static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["nodes/pass"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

void attack_every_string(benchmark::State &state) { read_position(state, true); }
void defend_every_string(benchmark::State &state) { read_position(state, false); }

constexpr int position_count = static_cast<int>(sizeof positions / sizeof positions[0]);

BENCHMARK(attack_every_string)->DenseRange(0, position_count - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(defend_every_string)->DenseRange(0, position_count - 1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stonewit
