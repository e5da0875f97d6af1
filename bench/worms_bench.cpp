// Worm analysis speed: make_worms on middle-game positions, as every move
// generation runs it. The reading cache and the safe-move answers are emptied
// (untimed) before each run, as a new move starts with neither. Reports the
// time per analysis and the reading nodes it takes.
#include "analysis/worms.h"
#include "board/board.h"
#include "positions.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"

#include <benchmark/benchmark.h>

namespace stonewit {
namespace {

const bench::bench_position positions[] = {bench::middle_game_9x9, bench::middle_game_19x19};

void analyse_worms(benchmark::State &state)
{
    const bench::bench_position &position = positions[state.range(0)];
    bench::set_up(position.diagram);
    long nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_reading_cache(current_reading_cache());
        clear_safe_move_cache();
        node_count = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(make_worms());
        nodes += node_count;
    }
    state.SetLabel(position.name);
    state.counters["nodes/analysis"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

BENCHMARK(analyse_worms)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stonewit
