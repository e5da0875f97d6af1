// Drawing the main window: off-screen into a bitmap (frame, status line, grid, star points,
// cursor, stones, the red outline), then copied to the window in one piece.
#pragma once

#include "wince.h"

namespace stonewit::ui {

constexpr COLORREF BOARD_COLOUR = RGB(255, 204, 102);
constexpr COLORREF DEAD_WHITE_COLOUR = RGB(192, 192, 192);
constexpr COLORREF DEAD_BLACK_COLOUR = RGB(128, 128, 128);
constexpr COLORREF MARKER_COLOUR = RGB(149, 1, 1);
constexpr COLORREF CURSOR_COLOUR = RGB(0, 0, 255);

// The brushes and pens of the board, made once at start-up and kept for the program's life.
void create_graphics_objects();

// The WM_PAINT handler of the main window.
void paint_main_window(HWND hwnd);

// The keyboard cursor: a square centred on cursor_point.
void draw_cursor(HDC dc);

} // namespace stonewit::ui
