// The one font of the system, DejaVu Sans (font_face.h), at the pixel size of the screen
// type; it stands for the "System" 8 font and is every device context's font.
#pragma once

#include "core.h"

#include <string_view>

namespace stonewit::platform {

struct font_metrics {
    int ascent, descent, height; // pixels; height = ascent + descent, the line height
    int average_width;           // the dialog base unit: mean width of 'A'..'Z' and 'a'..'z'
};

// Chooses the pixel size for the screen type (11 for types 0 to 3, 16 for 4 and 5).
void set_font_for_screen(int type);
int system_font_size();
font_metrics system_font_metrics();

// The same face at another pixel size (a font made with CreateFontIndirectW); 0 is the
// system font's size.
font_metrics font_metrics_at(int pixel_size);
int text_width(std::wstring_view text, int pixel_size = 0);

// Dialog units to pixels: horizontal units are a quarter of the average character width,
// vertical units an eighth of the line height.
int dialog_x(int units);
int dialog_y(int units);

// Draws the text with its baseline at y, starting at x, into the (locked) surface, clipped to
// the rectangle (surface coordinates); glyph coverage blends the colour over the pixels.
void draw_glyphs(surface &pixels, const RECT &clip, int x, int baseline, std::wstring_view text,
                 std::uint32_t colour, int pixel_size = 0);

// The font file in use, empty when none was found (text is then measured but not drawn).
const std::string &font_path();

} // namespace stonewit::platform
