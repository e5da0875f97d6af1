/*
 * Picks the pixel geometry from a fixed table and converts between pixels and board points with
 * it. The conversions read the shared layout, so compute_layout must run first, as spacing starts
 * at zero and is a divisor. It must run again when display_size changes.
 */
#include "layout.h"

#include "ui_state.h"

namespace stonewit::ui {

int resolution_type = 0;
bool resolution_stored = true;
layout_values layout{};

namespace {

// One row per screen type, in the order 9 x 9, 13 x 13, 19 x 19 (which stands for every other
// size).
constexpr layout_values layout_table[6][3] = {
    {{18, 7, 9, 19, 15, 11, 159}, {12, 5, 6, 13, 15, 10, 159}, {8, 3, 4, 9, 15, 12, 159}},
    {{20, 8, 10, 21, 12, 12, 186}, {14, 5, 7, 15, 8, 8, 176}, {9, 4, 4, 10, 12, 12, 186}},
    {{27, 10, 13, 28, 12, 12, 228}, {18, 7, 9, 19, 12, 12, 228}, {12, 5, 6, 13, 12, 12, 228}},
    {{20, 8, 10, 21, 12, 14, 186}, {14, 5, 7, 15, 8, 10, 176}, {10, 4, 5, 11, 4, 4, 178}},
    {{54, 20, 27, 55, 22, 22, 458}, {36, 15, 18, 37, 22, 22, 458}, {24, 10, 12, 25, 22, 22, 458}},
    {{48, 20, 24, 49, 22, 22, 414}, {32, 12, 16, 33, 22, 22, 414}, {22, 9, 11, 23, 18, 17, 410}},
};

} // namespace

void compute_layout(int type)
{
    int row = type >= 1 && type <= 5 ? type : 0;
    int column = display_size == 9 ? 0 : display_size == 13 ? 1 : 2;
    layout = layout_table[row][column];
}

point point_from_pixel(int x, int y)
{
    // With spacing 18, half 9 and x0 15, pixel 23 gives 17 and so index 0, while pixel 24 gives 18
    // and index 1.
    int a = x + layout.half - layout.x0;
    int b = y + layout.half - layout.y0;
    // Tested before dividing, because division rounds towards zero: -5 / 18 would be 0 and select
    // the edge line.
    if (a < 0 || b < 0)
        return NO_POINT;
    int i = a / layout.spacing, j = b / layout.spacing;
    if (i >= display_size || j >= display_size)
        return NO_POINT;
    return {i, j};
}

int pixel_x(int i) { return layout.x0 + layout.spacing * i; }
int pixel_y(int j) { return layout.y0 + layout.spacing * j; }

} // namespace stonewit::ui
