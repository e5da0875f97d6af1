// The system font rendered ahead of time: the glyphs of every character the program draws, at
// every pixel size it draws them, as the native build's FreeType renders them. The browser
// build compiles in a table that stonewit_glyph_table generated (font_table.cpp reads it).
#pragma once

#include <cstdint>

namespace stonewit::platform {

struct table_size {
    int pixel_size, ascent, descent;
    int first_glyph, glyph_count; // a run of table_glyphs, sorted by character
};

struct table_glyph {
    std::uint32_t character;
    int left, top, width, rows, advance;
    std::uint32_t coverage; // offset of its rows x width grey levels in table_coverage
};

extern const char *const table_font_file;
extern const table_size table_sizes[];
extern const int table_size_count;
extern const table_glyph table_glyphs[];
extern const unsigned char table_coverage[];

} // namespace stonewit::platform
