// Move generation speed: genmove on middle-game positions, the whole analysis
// and every generator. The safe-move answers are emptied (untimed) before each
// run, as a new move starts without them. Reports the time per move and the
// reading nodes it takes.
#include "board/board.h"
#include "generators/genmove.h"
#include "positions.h"
#include "reading/reading.h"

#include <benchmark/benchmark.h>

namespace stonewit {
namespace {

const bench::bench_position positions[] = {bench::middle_game_9x9, bench::middle_game_19x19};

void generate_move(benchmark::State &state)
{
    const bench::bench_position &position = positions[state.range(0)];
    bench::set_up(position.diagram);
    long nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_safe_move_cache();
        state.ResumeTiming();
        int i = -1;
        int j = -1;
        benchmark::DoNotOptimize(genmove(i, j, BLACK));
        nodes += node_count;
    }
    state.SetLabel(position.name);
    state.counters["nodes/move"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

BENCHMARK(generate_move)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stonewit
