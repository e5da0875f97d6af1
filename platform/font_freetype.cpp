// DejaVu Sans through FreeType, with light hinting and grey anti-aliasing.
#include "font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <filesystem>

namespace stonewit::platform {

namespace {

// Finds DejaVu Sans on disk, opens it once through FreeType and renders single glyphs from it.
// Both face_metrics and face_glyph go through face_at_size, which opens the face on first need and
// sets its size only when it differs from the last. The face and its size are shared by all
// callers and not locked here, so calls must not overlap.
constexpr const char *debian_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char *font_file_name = "DejaVuSans.ttf";

struct face_state {
    bool started = false;
    std::string path;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int face_size = 0; // the size the face is set to now
};

face_state &state()
{
    // Allocated once and not freed, so it stays usable while other static objects are destroyed at
    // exit.
    static face_state *s = new face_state;
    return *s;
}

std::string find_font_file()
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(debian_font, ec))
        return debian_font;
    std::vector<std::filesystem::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char *data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        roots.emplace_back(std::filesystem::path(data) / "fonts");
    if (const char *home = std::getenv("HOME"); home && *home == '/')
        roots.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    for (const auto &root : roots) {
        auto options = std::filesystem::directory_options::skip_permission_denied;
        std::filesystem::recursive_directory_iterator it(root, options, ec), end;
        // An error, such as a missing directory, ends the walk of this root only; constructing the
        // next iterator resets ec.
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == font_file_name && it->is_regular_file(ec))
                return it->path().string();
    }
    return {};
}

// The face set to the pixel size; null when there is no face or the size is refused.
FT_Face face_at_size(int size)
{
    face_state &s = state();
    open_face();
    if (!s.face)
        return nullptr;
    if (s.face_size != size) {
        if (FT_Set_Pixel_Sizes(s.face, 0, FT_UInt(size)) != 0)
            return nullptr;
        s.face_size = size;
    }
    return s.face;
}

} // namespace

const std::string &open_face()
{
    face_state &s = state();
    // The flag is set before the attempt, so a failed search is not repeated for every glyph. Any
    // failure clears the path, so a non-empty path means an open face.
    if (!s.started) {
        s.started = true;
        s.path = find_font_file();
        if (!s.path.empty() && FT_Init_FreeType(&s.library) == 0 &&
            FT_New_Face(s.library, s.path.c_str(), 0, &s.face) != 0)
            s.face = nullptr;
        if (!s.face)
            s.path.clear();
    }
    return s.path;
}

bool face_metrics(int pixel_size, int &ascent, int &descent)
{
    FT_Face face = face_at_size(pixel_size);
    if (!face)
        return false;
    const FT_Size_Metrics &m = face->size->metrics;
    // FreeType gives these in 1/64 pixel, and adding 63 rounds up: a descender of -232 (3.6
    // pixels) gives 295 >> 6 = 4. It is negated because it lies below the baseline.
    ascent = int((m.ascender + 63) >> 6);
    descent = int((-m.descender + 63) >> 6);
    return true;
}

bool face_glyph(int pixel_size, wchar_t c, glyph &out)
{
    FT_Face face = face_at_size(pixel_size);
    if (!face || FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = int(slot->bitmap.width);
    out.rows = int(slot->bitmap.rows);
    // Adding 32 rounds to the nearest pixel: 600 (9.4 pixels) gives 632 >> 6 = 9.
    out.advance = int((slot->advance.x + 32) >> 6);
    out.coverage.resize(std::size_t(out.width) * std::size_t(out.rows));
    // Rows are copied one by one because the bitmap's pitch may exceed its width, while coverage
    // has no padding. A blank glyph copies nothing and keeps its advance.
    for (int y = 0; y < out.rows; y++)
        for (int x = 0; x < out.width; x++)
            out.coverage[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] =
                slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    return true;
}

} // namespace stonewit::platform
