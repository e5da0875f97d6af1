// Tactical reading speed: attack_string and defend_string on every string of
// a fixed set of positions. The reading cache is emptied (untimed) before each
// pass, as move generation does. Reports reading nodes per second, nodes per
// pass and time per call.
#include "board/board.h"
#include "positions.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace stonewit {
namespace {

using bench::bench_position;
using bench::set_up;

const bench_position positions[] = {bench::ladder_9x9, bench::broken_ladder_9x9,
                                    bench::middle_game_9x9, bench::middle_game_19x19};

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
