// Where the system font's glyphs come from: DejaVu Sans rendered by FreeType
// (font_freetype.cpp), or, in the browser build, the table of the same glyphs that the native
// build rendered ahead of time (font_table.cpp), so that both draw the same pixels. The text
// module calls these under its own lock.
#pragma once

#include <string>
#include <vector>

namespace stonewit::platform {

struct glyph {
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<unsigned char> coverage; // rows x width grey levels, row by row
};

// Opens the face on first use; the file it came from, empty when there is none.
const std::string &open_face();

// The face's ascent and descent (pixels) at a pixel size; false when the face cannot be set
// to it.
bool face_metrics(int pixel_size, int &ascent, int &descent);

// The glyph of a character at a pixel size; false when it cannot be had.
bool face_glyph(int pixel_size, wchar_t c, glyph &out);

} // namespace stonewit::platform
