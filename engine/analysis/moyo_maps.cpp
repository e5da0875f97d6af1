// Dilation, erosion and counting of influence maps. The passes run on a
// padded copy of the board whose border and unused points hold 0: a 0
// neighbour adds nothing to a dilation, and erosion counts the neighbours on
// the board that share the point's sign instead of the others, so the edge
// neither adds nor takes away influence.
#include "analysis/dragon.h"
#include "analysis/moyo.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace stonewit {
namespace {

constexpr int STRIDE = MAX_BOARD + 2;
constexpr int PADDED_POINTS = STRIDE * STRIDE;

struct padded_map {
    int cell[PADDED_POINTS];
};

int padded_index(int i, int j) { return (i + 1) * STRIDE + j + 1; }

void pad(const influence_map &map, padded_map &padded)
{
    std::memset(padded.cell, 0, sizeof padded.cell);
    for (int i = 0; i < board_size; i++)
        std::memcpy(&padded.cell[padded_index(i, 0)], map[i], sizeof(int) * board_size);
}

void unpad(const padded_map &padded, influence_map &map)
{
    for (int i = 0; i < board_size; i++)
        std::memcpy(map[i], &padded.cell[padded_index(i, 0)], sizeof(int) * board_size);
}

int on_board_neighbours(int i, int j)
{
    return 4 - (i == 0) - (i == board_size - 1) - (j == 0) - (j == board_size - 1);
}

// The number of positive and of negative neighbours of the point at index at.
struct neighbour_signs {
    int positive;
    int negative;
};

inline neighbour_signs signs_around(const int *cell, int at)
{
    const int up = cell[at - STRIDE], down = cell[at + STRIDE], left = cell[at - 1],
              right = cell[at + 1];
    return {(up > 0) + (down > 0) + (left > 0) + (right > 0),
            (up < 0) + (down < 0) + (left < 0) + (right < 0)};
}

// A point keeps its value where the colours meet at it; otherwise it grows by
// its neighbours of its colour (a neutral point takes the one colour around).
inline int dilated(int v, neighbour_signs n)
{
    const bool held = (n.positive > 0 && n.negative > 0) || (v > 0 && n.negative > 0) ||
                      (v < 0 && n.positive > 0);
    return held ? v : v + n.positive - n.negative;
}

// A point shrinks towards 0 by its neighbours on the board that are neutral
// or of the other colour, and stops at 0.
inline int eroded(int v, neighbour_signs n, int neighbours)
{
    const int shrunk_positive = std::max(v - (neighbours - n.positive), 0);
    const int shrunk_negative = std::min(v + (neighbours - n.negative), 0);
    return v > 0 ? shrunk_positive : v < 0 ? shrunk_negative : 0;
}

// Runs n passes of step over the map, each from the previous pass's map. The
// rows are walked with plain index arithmetic so that the compiler can run a
// row's points side by side.
template <class Step> void run_passes(influence_map &map, int n, Step step)
{
    if (n <= 0)
        return;
    padded_map first, second;
    pad(map, first);
    second = first;
    padded_map *from = &first;
    padded_map *to = &second;
    for (int pass = 0; pass < n; pass++) {
        for (int i = 0; i < board_size; i++) {
            const int row = padded_index(i, 0);
            for (int j = 0; j < board_size; j++)
                to->cell[row + j] = step(from->cell, row + j, i, j);
        }
        std::swap(from, to);
    }
    unpad(*from, map);
}

} // namespace

void dilate_influence(influence_map &map, int n)
{
    run_passes(map, n, [](const int *cell, int at, int, int) {
        return dilated(cell[at], signs_around(cell, at));
    });
}

void erode_influence(influence_map &map, int n)
{
    run_passes(map, n, [](const int *cell, int at, int i, int j) {
        return eroded(cell[at], signs_around(cell, at), on_board_neighbours(i, j));
    });
}

colour_counts count_influence(const influence_map &map)
{
    colour_counts counts;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const int v = map[i][j];
            if (v == 0)
                continue;
            int weight = 0;
            if (board[i][j] == EMPTY)
                weight = 1;
            else if (dragon[i][j].safety == DEAD)
                weight = 2;
            counts[v > 0 ? BLACK : WHITE] += weight;
        }
    return counts;
}

} // namespace stonewit
