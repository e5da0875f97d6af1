// Fuseki Player speed: one call as the first of a move generation, on the
// empty 19 x 19 board and after eight opening moves (the side extensions'
// search). The analysis runs untimed before each call; the move number
// advances every iteration, so the moyo change of each candidate is computed
// afresh as in a real move generation.
#include "analysis/dragon.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/game.h"
#include "generators/generators.h"
#include "generators/genmove.h"
#include "positions.h"

#include <benchmark/benchmark.h>

namespace stonewit {
namespace {

const bench::bench_position empty_19x19{"empty_19x19", R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .)"};

const bench::bench_position eight_moves_19x19{"eight_moves_19x19", R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . O . . . . . . . . . O . . . . .
    . . . . . . . . . . . . . . . X . . .
    . . O . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . X . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . X . O . . .
    . . . X . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .)"};

const bench::bench_position positions[] = {empty_19x19, eight_moves_19x19};

void fuseki_call(benchmark::State &state)
{
    const bench::bench_position &position = positions[state.range(0)];
    bench::set_up(position.diagram);
    int move = 8;
    for (auto _ : state) {
        state.PauseTiming();
        set_move_number(++move);
        prepare_analysis();
        if (make_worms())
            analyse_dragons();
        estimate_moyo(BLACK);
        reset_fuseki();
        int i = -1;
        int j = -1;
        int best_value = -1;
        int tie_count = 2;
        state.ResumeTiming();
        benchmark::DoNotOptimize(find_fuseki_move(i, j, best_value, tie_count, BLACK));
    }
    state.SetLabel(position.name);
}

BENCHMARK(fuseki_call)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stonewit
