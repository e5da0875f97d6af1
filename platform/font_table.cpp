// The system font from the table rendered ahead of time (font_table.h). A size or character
// the table lacks is one the face cannot give, as when the native build has no font.
#include "font_table.h"
#include "font_face.h"

#include <algorithm>

namespace stonewit::platform {

namespace {

const table_size *size_entry(int pixel_size)
{
    const table_size *end = table_sizes + table_size_count;
    const table_size *found = std::find_if(
        table_sizes, end, [pixel_size](const table_size &s) { return s.pixel_size == pixel_size; });
    return found == end ? nullptr : found;
}

} // namespace

const std::string &open_face()
{
    static const std::string path = table_font_file;
    return path;
}

bool face_metrics(int pixel_size, int &ascent, int &descent)
{
    const table_size *s = size_entry(pixel_size);
    if (!s)
        return false;
    ascent = s->ascent;
    descent = s->descent;
    return true;
}

bool face_glyph(int pixel_size, wchar_t c, glyph &out)
{
    const table_size *s = size_entry(pixel_size);
    if (!s)
        return false;
    const table_glyph *first = table_glyphs + s->first_glyph, *end = first + s->glyph_count;
    const table_glyph *g = std::lower_bound(
        first, end, std::uint32_t(c),
        [](const table_glyph &a, std::uint32_t character) { return a.character < character; });
    if (g == end || g->character != std::uint32_t(c))
        return false;
    out.left = g->left;
    out.top = g->top;
    out.width = g->width;
    out.rows = g->rows;
    out.advance = g->advance;
    const unsigned char *levels = table_coverage + g->coverage;
    out.coverage.assign(levels, levels + std::size_t(g->width) * std::size_t(g->rows));
    return true;
}

} // namespace stonewit::platform
