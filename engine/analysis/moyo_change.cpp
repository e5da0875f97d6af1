// What a stone at an empty point would change in the last moyo estimate: the
// moyo balance and the areas it joins or splits, computed from the seed with
// the stone added and kept per colour and point for the current move number.
#include "analysis/moyo.h"

#include "board/game.h"

#include <cstring>

namespace stonewit {
namespace {

constexpr int THIN_AREA_STONES = 2;
constexpr int THIN_AREA_SPACES = 10;
constexpr int LONE_STONE = 1;
constexpr int OWN_AREA_JOINED = 15;
constexpr int OPPONENT_AREA_SPLIT = 10;

// The stamp of an emptied entry: no move number is negative, so an emptied
// entry is computed at the next question even at move number 0.
constexpr int EMPTIED = -1;

struct cache_entry {
    int value = 0;
    int stamp = EMPTIED;
};

using move_cache = cache_entry[2][MAX_BOARD][MAX_BOARD];

move_cache deltamoyo_cache;
move_cache area_test_cache;

influence_map hypothetical;
area_number_map hypothetical_numbers;
area_list hypothetical_areas;

bool askable(point p, int c)
{
    return on_board(p.i, p.j) && board[p.i][p.j] == EMPTY && (c == WHITE || c == BLACK);
}

void empty_cache(move_cache &cache)
{
    for (auto &by_colour : cache)
        for (auto &row : by_colour)
            for (cache_entry &entry : row)
                entry = cache_entry{};
}

template <class Compute> int cached(move_cache &cache, point p, int c, Compute compute)
{
    cache_entry &entry = cache[c - 1][p.i][p.j];
    if (entry.stamp != move_number) {
        entry.value = compute();
        entry.stamp = move_number;
    }
    return entry.value;
}

void seed_with_stone(point p, int c)
{
    std::memcpy(hypothetical, influence_seed, sizeof hypothetical);
    hypothetical[p.i][p.j] = c == BLACK ? LIVE_STONE_VALUE : -LIVE_STONE_VALUE;
}

int compute_area_test(point p, int c)
{
    seed_with_stone(p, c);
    dilate_influence(hypothetical, AREA_DILATIONS);
    build_areas(hypothetical, hypothetical_numbers, hypothetical_areas);
    const colour_counts after = count_areas(hypothetical_areas);
    const area_record &area = hypothetical_areas.area[hypothetical_numbers[p.i][p.j]];
    if (area.stones <= THIN_AREA_STONES && area.spaces <= THIN_AREA_SPACES)
        return -1;
    if (area.stones <= LONE_STONE && area.spaces > THIN_AREA_SPACES)
        return 0;
    const int opponent = other_colour(c);
    return OWN_AREA_JOINED * (area_count[c] - after[c]) +
           OPPONENT_AREA_SPLIT * (after[opponent] - area_count[opponent]);
}

int compute_deltamoyo(point p, int c)
{
    if (area_test(p, c) < 0)
        return 0;
    seed_with_stone(p, c);
    dilate_influence(hypothetical, MOYO_DILATIONS);
    erode_influence(hypothetical, MOYO_EROSIONS);
    colour_counts after = count_influence(hypothetical);
    // p is still empty on the board, so the count took it as an empty point.
    const int at_p = hypothetical[p.i][p.j];
    if (at_p != 0)
        after[at_p > 0 ? BLACK : WHITE]--;
    const int opponent = other_colour(c);
    return (after[c] - after[opponent]) - (moyo_count[c] - moyo_count[opponent]);
}

} // namespace

void reset_moyo_caches()
{
    empty_cache(deltamoyo_cache);
    empty_cache(area_test_cache);
}

int deltamoyo(point p, int c)
{
    if (!askable(p, c))
        return 0;
    return cached(deltamoyo_cache, p, c, [&] { return compute_deltamoyo(p, c); });
}

int area_test(point p, int c)
{
    if (!askable(p, c))
        return 0;
    return cached(area_test_cache, p, c, [&] { return compute_area_test(p, c); });
}

int moyo_gain(point p, int c)
{
    const int areas_gained = area_test(p, c);
    return deltamoyo(p, c) + (areas_gained > 0 ? areas_gained : 0);
}

int moyo_gain_both(point p, int c) { return moyo_gain(p, c) + moyo_gain(p, other_colour(c)); }

} // namespace stonewit
