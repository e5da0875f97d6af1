/*
 * Paints the board from the shared game state: display_size, board, dragon, game_state,
 * cursor_point and marked_point, placed by the current layout. create_graphics_objects has to run
 * before the first paint, since the drawing functions select its brushes and pens without checking
 * them. paint_main_window calls those functions in a fixed order in which later shapes cover
 * earlier ones, so stones hide the star points and the marker ends on top. Functions that select
 * another pen put the old one back, because the others draw with whatever pen is current.
 */
#include "board_paint.h"

#include "layout.h"
#include "status_line.h"
#include "ui_state.h"

#include "analysis/dragon.h"

namespace stonewit::ui {

namespace {

HGDIOBJ black_brush, white_brush;
HBRUSH board_brush, dead_white_brush, dead_black_brush;
HPEN marker_pen, cursor_pen;

// Overlapping squares: their black outlines form the lines, the board's colour the cells.
void draw_grid(HDC dc)
{
    // A board of 19 lines has 18 cells a side, hence the bounds of display_size - 1. The outlines
    // come from the device context's default black pen.
    SelectObject(dc, board_brush);
    for (int k = 0; k < display_size - 1; k++)
        for (int l = 0; l < display_size - 1; l++) {
            int left = pixel_x(k), top = pixel_y(l);
            Rectangle(dc, left, top, left + layout.box, top + layout.box);
        }
}

void draw_star_points(HDC dc)
{
    SelectObject(dc, black_brush);
    // The distance from the edge: 9x9 has its points at 2 and 6, 13x13 at 3 and 9, 19x19 at 3 and
    // 15.
    const int d = display_size >= 10 ? 3 : 2;
    const int f = display_size - 1 - d;
    point stars[9] = {{d, d}, {f, d}, {d, f}, {f, f}};
    int count = 4;
    if (display_size == 19) {
        const point middles[5] = {{9, d}, {9, 9}, {9, f}, {d, 9}, {f, 9}};
        for (point p : middles)
            stars[count++] = p;
    }
    const int back = display_size == 19 ? 1 : 2;
    for (int k = 0; k < count; k++) {
        int x = pixel_x(stars[k].i), y = pixel_y(stars[k].j);
        Ellipse(dc, x - back, y - back, x + 3, y + 3);
    }
}

// Expects an occupied point: whatever is not BLACK gets a white brush, so draw_stones skips EMPTY
// first.
HGDIOBJ stone_brush(int i, int j)
{
    const bool dead = game_state == MARKING && dragon[i][j].status == DEAD;
    if (board[i][j] == BLACK)
        return dead ? dead_black_brush : black_brush;
    return dead ? dead_white_brush : white_brush;
}

void draw_stones(HDC dc)
{
    // Ellipse leaves out its right and bottom edge, so the extra pixel makes the stone 2r + 1 wide
    // and centred on x.
    const int extra = display_size == 19 ? 1 : 0;
    const int r = layout.radius;
    for (int i = 0; i < display_size; i++)
        for (int j = 0; j < display_size; j++) {
            if (board[i][j] == EMPTY)
                continue;
            SelectObject(dc, stone_brush(i, j));
            int x = pixel_x(i), y = pixel_y(j);
            Ellipse(dc, x - r, y - r, x + r + extra, y + r + extra);
        }
}

void draw_marker(HDC dc)
{
    if (game_state != PLAYING || marked_point.i < 0)
        return;
    const point p = marked_point;
    HGDIOBJ old_pen = SelectObject(dc, marker_pen);
    // Ellipse fills as well as outlines, so the stone's own colour is chosen again. on_board is
    // tested first to keep board from being read outside its range.
    SelectObject(dc, on_board(p.i, p.j) && board[p.i][p.j] == BLACK ? black_brush : white_brush);
    const int x = pixel_x(p.i), y = pixel_y(p.j), r = layout.radius;
    Ellipse(dc, x - r, y - r, x + r, y + r);
    SelectObject(dc, old_pen);
}

} // namespace

void create_graphics_objects()
{
    black_brush = GetStockObject(BLACK_BRUSH);
    white_brush = GetStockObject(WHITE_BRUSH);
    board_brush = CreateSolidBrush(BOARD_COLOUR);
    dead_white_brush = CreateSolidBrush(DEAD_WHITE_COLOUR);
    dead_black_brush = CreateSolidBrush(DEAD_BLACK_COLOUR);
    marker_pen = CreatePen(PS_SOLID, 2, MARKER_COLOUR);
    cursor_pen = CreatePen(PS_SOLID, 1, CURSOR_COLOUR);
}

void draw_cursor(HDC dc)
{
    HGDIOBJ old_pen = SelectObject(dc, cursor_pen);
    const int shift = resolution_type == 1 ? 1 : 0;
    // Starts half a cell before the point: with spacing 12, box 13 and no shift, i = 3 gives x0 +
    // 24 + 6 = x0 + 30, against x0 + 36 for three full spacings.
    const int left = layout.x0 + layout.spacing * (cursor_point.i - 1) + layout.box / 2 - shift;
    const int top = layout.y0 + layout.spacing * (cursor_point.j - 1) + layout.box / 2 - shift;
    const int box = layout.box;
    // Polyline neither closes nor fills the figure, so the first corner is repeated and the board
    // shows through.
    const POINT square[5] = {
        {left, top}, {left + box, top}, {left + box, top + box}, {left, top + box}, {left, top}};
    Polyline(dc, square, 5);
    SelectObject(dc, old_pen);
}

void paint_main_window(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC window_dc = BeginPaint(hwnd, &ps);
    HDC dc = CreateCompatibleDC(window_dc);
    RECT client;
    GetClientRect(hwnd, &client);
    // Made from window_dc because a new memory context holds a monochrome bitmap, and a bitmap
    // compatible with that would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(window_dc, client.right, client.bottom);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);

    SelectObject(dc, white_brush);
    Rectangle(dc, 0, 0, client.right, client.bottom);
    SelectObject(dc, black_brush);
    RECT status_rect = client;
    draw_status(dc, status_rect);
    draw_grid(dc);
    draw_star_points(dc);
    draw_cursor(dc);
    draw_stones(dc);
    draw_marker(dc);

    GetClientRect(hwnd, &client);
    BitBlt(window_dc, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old_bitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    EndPaint(hwnd, &ps);
}

} // namespace stonewit::ui
