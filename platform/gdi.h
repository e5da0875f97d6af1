// What the platform's own drawing (controls, menus, the title bar) uses of GDI beyond the
// public API: filling with a colour, text colours, device contexts over any surface, icons.
#pragma once

#include "core.h"

namespace stonewit::platform {

void fill_with_brush(HDC dc, const RECT &rect, HBRUSH brush);
void fill_solid(HDC dc, const RECT &rect, COLORREF colour);
// Text colour, and the background behind text (opaque) or none (transparent).
void set_text_colours(HDC dc, COLORREF text, COLORREF background, bool opaque);

// A device context drawing into the surface, clipped to the rectangle; released with DeleteDC.
HDC create_surface_dc(std::shared_ptr<surface> pixels, const RECT &clip);

void draw_icon(HDC dc, int x, int y, HICON icon);

// Pixel value of a colour in a surface.
constexpr std::uint32_t pixel_of(COLORREF c)
{
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF colour_of(std::uint32_t p)
{
    return RGB(int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff));
}

} // namespace stonewit::platform
