// The value of a shape pattern's move: its base value and the power or moyo
// term of its value kind, with the cache of the power sums.
#include "analysis/moyo.h"
#include "board/game.h"
#include "board/trace.h"
#include "generators/shape_seer.h"

#include <algorithm>
#include <cstdlib>

namespace stonewit {

namespace {

constexpr int POWER_REACH = 5;

struct power_entry {
    int stamp; // the move number the sums were computed at, -1 for none
    power_sums sums;
};

struct power_table {
    power_entry entry[MAX_BOARD][MAX_BOARD];
};

constexpr power_table empty_power_table()
{
    power_table table{};
    for (auto &row : table.entry)
        for (power_entry &entry : row)
            entry = {-1, {0, 0}};
    return table;
}

power_table power_cache = empty_power_table();

power_sums count_power(point m, int colour)
{
    trace("testing power of %d at %m\n", colour, m.i, m.j);
    power_sums sums{0, 0};
    const int top = std::max(0, m.i - POWER_REACH);
    const int bottom = std::min(board_size - 1, m.i + POWER_REACH);
    const int left = std::max(0, m.j - POWER_REACH);
    const int right = std::min(board_size - 1, m.j + POWER_REACH);
    for (int i = top; i <= bottom; i++)
        for (int j = left; j <= right; j++) {
            const int distance = std::abs(i - m.i) + std::abs(j - m.j);
            if (board[i][j] == EMPTY || distance > POWER_REACH)
                continue;
            const int contribution = POWER_REACH + 1 - distance;
            if (board[i][j] == colour) {
                trace("my power has contribution of %d from stone at %m\n", contribution, i, j);
                sums.mine += contribution;
            } else {
                trace("opponent's power has contribution of %d from stone at %m\n", contribution, i,
                      j);
                sums.theirs += contribution;
            }
        }
    return sums;
}

} // namespace

power_sums stone_power(point m, int colour)
{
    power_entry &entry = power_cache.entry[m.i][m.j];
    if (entry.stamp != move_number)
        entry = {move_number, count_power(m, colour)};
    return entry.sums;
}

void reset_power_cache() { power_cache = empty_power_table(); }

int pattern_value(point m, int colour, const pattern_rec *pattern)
{
    const int *params = pattern->value_params;
    switch (pattern->value_kind) {
    case 1: {
        // (a, b, d, e): b per point of their power up to |a|, e per point of
        // ours up to |d|.
        const power_sums power = stone_power(m, colour);
        return pattern->base_value + params[1] * std::min(std::abs(params[0]), power.theirs) +
               params[3] * std::min(std::abs(params[2]), power.mine);
    }
    case 2:
        // (a, b): b per point of moyo gained, up to a.
        return pattern->base_value + params[1] * std::min(params[0], deltamoyo(m, colour));
    default:
        return pattern->base_value;
    }
}

} // namespace stonewit
