// Moyo speed on middle-game positions: estimate_moyo, as every move
// generation runs it once, and one uncached area_test and deltamoyo (which
// asks area_test first), as the Shape Seer and the Fuseki Player ask them for
// many candidate points. The analysis before the estimate runs once, untimed;
// each question goes to the next empty point at a new move number, so that
// no answer comes from the cache.
#include "analysis/dragon.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/game.h"
#include "generators/genmove.h"
#include "positions.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace stonewit {
namespace {

const bench::bench_position positions[] = {bench::middle_game_9x9, bench::middle_game_19x19};

std::vector<point> analyse(const bench::bench_position &position)
{
    bench::set_up(position.diagram);
    prepare_analysis();
    make_worms();
    analyse_dragons();
    estimate_moyo(BLACK);
    std::vector<point> empty_points;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] == EMPTY)
                empty_points.push_back(point{i, j});
    return empty_points;
}

void estimate(benchmark::State &state)
{
    const bench::bench_position &position = positions[state.range(0)];
    analyse(position);
    for (auto _ : state) {
        estimate_moyo(BLACK);
        benchmark::DoNotOptimize(moyo_count);
    }
    state.SetLabel(position.name);
}

template <int (*question)(point, int)> void ask_each_point(benchmark::State &state)
{
    const bench::bench_position &position = positions[state.range(0)];
    const std::vector<point> empty_points = analyse(position);
    std::size_t next = 0;
    for (auto _ : state) {
        advance_move_number();
        benchmark::DoNotOptimize(question(empty_points[next], BLACK));
        next = (next + 1) % empty_points.size();
    }
    state.SetLabel(position.name);
}

void area_test_once(benchmark::State &state) { ask_each_point<area_test>(state); }
void deltamoyo_once(benchmark::State &state) { ask_each_point<deltamoyo>(state); }

BENCHMARK(estimate)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(area_test_once)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(deltamoyo_once)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stonewit
