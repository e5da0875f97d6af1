// The board's pixel geometry for each screen type and board size, and taps mapped to points.
#pragma once

#include "board/board.h"

namespace stonewit::ui {

struct layout_values {
    int spacing;     // pixels between neighbouring lines
    int radius;      // stone radius
    int half;        // tap rounding, spacing / 2
    int box;         // side of a grid square and of the cursor square, spacing + 1
    int x0, y0;      // pixel of the point (0, 0)
    int board_right; // where the status text beside the board is placed from
};

// The stored screen layout type (types other than 1 to 5 are laid out as type 0) and the
// layout of the current display_size in it.
extern int resolution_type;
// False once the chosen type could not be stored: it then stays in use for the session.
extern bool resolution_stored;
extern layout_values layout;

// Sets layout from the table for the type and display_size.
void compute_layout(int type);

// The board point a tap at the pixel selects (the nearest line crossing, half-way taps going
// to the higher index), or NO_POINT off the board.
point point_from_pixel(int x, int y);

// The pixel of the board point: the first index runs left to right, the second top to bottom.
int pixel_x(int i);
int pixel_y(int j);

} // namespace stonewit::ui
