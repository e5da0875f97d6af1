// Areas: the connected regions of one sign of an influence map, numbered in
// row-major order of their first point, with two stones that touch only
// diagonally across two neutral points made one area.
#include "analysis/moyo.h"
#include "board/neighbours.h"

#include <cstring>

namespace stonewit {
namespace {

int sign_of(int v) { return (v > 0) - (v < 0); }

int colour_of_value(int v) { return v > 0 ? BLACK : v < 0 ? WHITE : EMPTY; }

int sign_of_colour(int colour) { return colour == BLACK ? 1 : colour == WHITE ? -1 : 0; }

bool holds_live_stone(const influence_map &map, point p, int colour)
{
    const int v = map[p.i][p.j];
    return colour == BLACK ? v > LIVE_STONE_THRESHOLD : v < -LIVE_STONE_THRESHOLD;
}

// Gives number n, whose record has the colour, to start and to every point
// reachable from it through points of the colour's sign that have no number
// yet, counting each as a stone or a space of the area.
void flood(const influence_map &map, area_number_map &numbers, area_record &area, int n,
           point start)
{
    const int kind = sign_of_colour(area.area_color);
    point pending[MAX_POINTS];
    int count = 0;
    numbers[start.i][start.j] = n;
    pending[count++] = start;
    while (count > 0) {
        const point p = pending[--count];
        if (area.area_color != EMPTY && holds_live_stone(map, p, area.area_color))
            area.stones++;
        else
            area.spaces++;
        for_each_neighbour(p, [&](point q) {
            if (numbers[q.i][q.j] == 0 && sign_of(map[q.i][q.j]) == kind) {
                numbers[q.i][q.j] = n;
                pending[count++] = q;
            }
        });
    }
}

// The diagonal pair of live stones at the left neighbour l of the neutral
// point p and at its neighbour across (below or above), with the fourth point
// of their square neutral: whether they are of the colour and in different
// areas.
bool splits_diagonal_pair(const influence_map &map, const area_number_map &numbers, point l,
                          point across, int colour)
{
    const point corner{across.i, l.j};
    return holds_live_stone(map, l, colour) && holds_live_stone(map, across, colour) &&
           map[corner.i][corner.j] == 0 && numbers[across.i][across.j] != numbers[l.i][l.j];
}

// The stone below p joins the area of the stone left of p.
bool join_below(const influence_map &map, area_number_map &numbers, area_list &list, point p,
                int colour)
{
    const point l{p.i, p.j - 1};
    const point d{p.i + 1, p.j};
    if (d.i >= board_size || !splits_diagonal_pair(map, numbers, l, d, colour))
        return false;
    const int target = numbers[l.i][l.j];
    if (numbers[d.i][d.j] != 0)
        merge_area(numbers[d.i][d.j], target, numbers, list);
    else
        flood(map, numbers, list.area[target], target, d);
    return true;
}

// The area of the stone above p joins the area of the stone left of p.
bool join_above(const influence_map &map, area_number_map &numbers, area_list &list, point p,
                int colour)
{
    const point l{p.i, p.j - 1};
    const point u{p.i - 1, p.j};
    if (u.i < 0 || !splits_diagonal_pair(map, numbers, l, u, colour))
        return false;
    merge_area(numbers[u.i][u.j], numbers[l.i][l.j], numbers, list);
    return true;
}

} // namespace

int build_areas(const influence_map &map, area_number_map &numbers, area_list &list)
{
    std::memset(numbers, 0, sizeof numbers);
    list.count = 0;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            if (numbers[i][j] != 0)
                continue;
            const int n = ++list.count;
            const point p{i, j};
            const int colour = colour_of_value(map[i][j]);
            if (colour == EMPTY && j > 0 && map[i][j - 1] != 0) {
                if (!join_below(map, numbers, list, p, WHITE))
                    join_below(map, numbers, list, p, BLACK);
                if (!join_above(map, numbers, list, p, WHITE))
                    join_above(map, numbers, list, p, BLACK);
            }
            area_record &area = list.area[n];
            area.area_origin = p;
            area.area_color = colour;
            area.stones = 0;
            area.spaces = 0;
            area.weakness = 0;
            for (point &slot : area.weak_dragons)
                slot = NO_POINT;
            flood(map, numbers, area, n, p);
        }
    return list.count;
}

void merge_area(int from, int into, area_number_map &numbers, area_list &list)
{
    area_record &source = list.area[from];
    area_record &target = list.area[into];
    target.stones += source.stones;
    target.spaces += source.spaces;
    source.area_color = MERGED_AREA;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (numbers[i][j] == from)
                numbers[i][j] = into;
}

colour_counts count_areas(const area_list &list)
{
    colour_counts counts;
    for (int n = 1; n <= list.count; n++) {
        const int colour = list.area[n].area_color;
        if (colour == WHITE || colour == BLACK)
            counts[colour]++;
    }
    return counts;
}

} // namespace stonewit
