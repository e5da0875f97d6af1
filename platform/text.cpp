// The system font: DejaVu Sans rendered by FreeType with light hinting and grey anti-aliasing.
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace stonewit::platform {

namespace {

constexpr const char *debian_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char *font_file_name = "DejaVuSans.ttf";

struct glyph {
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<unsigned char> coverage;
};

// The glyphs and metrics of one pixel size.
struct sized_font {
    font_metrics metrics{};
    std::map<wchar_t, glyph> glyphs;
};

struct font_state {
    std::mutex lock;
    bool started = false;
    std::string path;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixel_size = 11; // the screen's size, the system font's
    int face_size = 0;   // the size the face is set to now
    std::map<int, sized_font> sizes;
};

font_state &fonts()
{
    static font_state *s = new font_state;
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
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == font_file_name && it->is_regular_file(ec))
                return it->path().string();
    }
    return {};
}

// Sets the face to the pixel size; false when there is no face or the size is refused.
bool face_at_size_locked(font_state &s, int size)
{
    if (!s.face)
        return false;
    if (s.face_size != size) {
        if (FT_Set_Pixel_Sizes(s.face, 0, FT_UInt(size)) != 0)
            return false;
        s.face_size = size;
    }
    return true;
}

const glyph &glyph_locked(font_state &s, sized_font &f, int size, wchar_t c)
{
    auto it = f.glyphs.find(c);
    if (it != f.glyphs.end())
        return it->second;
    glyph g;
    if (face_at_size_locked(s, size) &&
        FT_Load_Char(s.face, FT_ULong(c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        FT_GlyphSlot slot = s.face->glyph;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = int(slot->bitmap.width);
        g.rows = int(slot->bitmap.rows);
        g.advance = int((slot->advance.x + 32) >> 6);
        g.coverage.resize(std::size_t(g.width) * std::size_t(g.rows));
        for (int y = 0; y < g.rows; y++)
            for (int x = 0; x < g.width; x++)
                g.coverage[std::size_t(y) * std::size_t(g.width) + std::size_t(x)] =
                    slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    } else {
        g.advance = (size + 1) / 2;
    }
    return f.glyphs.emplace(c, std::move(g)).first->second;
}

// The font of the pixel size (0: the system font's), its metrics worked out on first use.
sized_font &sized_locked(font_state &s, int size)
{
    if (size <= 0)
        size = s.pixel_size;
    auto [it, made] = s.sizes.try_emplace(size);
    sized_font &f = it->second;
    if (!made)
        return f;
    if (face_at_size_locked(s, size)) {
        const FT_Size_Metrics &m = s.face->size->metrics;
        f.metrics.ascent = int((m.ascender + 63) >> 6);
        f.metrics.descent = int((-m.descender + 63) >> 6);
    } else {
        f.metrics.ascent = size * 4 / 5 + 1;
        f.metrics.descent = size / 4 + 1;
    }
    f.metrics.height = f.metrics.ascent + f.metrics.descent;
    int total = 0;
    for (wchar_t c = L'A'; c <= L'Z'; c++)
        total += glyph_locked(s, f, size, c).advance +
                 glyph_locked(s, f, size, wchar_t(c - L'A' + L'a')).advance;
    f.metrics.average_width = (total + 26) / 52;
    return f;
}

font_state &started_locked()
{
    font_state &s = fonts();
    if (!s.started) {
        s.started = true;
        s.path = find_font_file();
        if (!s.path.empty() && FT_Init_FreeType(&s.library) == 0 &&
            FT_New_Face(s.library, s.path.c_str(), 0, &s.face) != 0)
            s.face = nullptr;
        if (!s.face)
            s.path.clear();
    }
    return s;
}

std::uint32_t blend(std::uint32_t under, std::uint32_t over, unsigned coverage)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        unsigned a = (under >> shift) & 0xff, b = (over >> shift) & 0xff;
        unsigned v = (a * (255 - coverage) + b * coverage + 127) / 255;
        out |= std::uint32_t(v) << shift;
    }
    return out;
}

} // namespace

void set_font_for_screen(int type)
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    started_locked().pixel_size = (type == 4 || type == 5) ? 16 : 11;
}

font_metrics system_font_metrics() { return font_metrics_at(0); }

font_metrics font_metrics_at(int pixel_size)
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    font_state &s = started_locked();
    return sized_locked(s, pixel_size).metrics;
}

int system_font_size()
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    return started_locked().pixel_size;
}

int text_width(std::wstring_view text, int pixel_size)
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    font_state &s = started_locked();
    sized_font &f = sized_locked(s, pixel_size);
    const int size = pixel_size > 0 ? pixel_size : s.pixel_size;
    int width = 0;
    for (wchar_t c : text)
        width += glyph_locked(s, f, size, c).advance;
    return width;
}

void draw_glyphs(surface &pixels, const RECT &clip, int x, int baseline, std::wstring_view text,
                 std::uint32_t colour, int pixel_size)
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    font_state &s = started_locked();
    sized_font &f = sized_locked(s, pixel_size);
    const int size = pixel_size > 0 ? pixel_size : s.pixel_size;
    for (wchar_t c : text) {
        const glyph &g = glyph_locked(s, f, size, c);
        for (int row = 0; row < g.rows; row++) {
            int y = baseline - g.top + row;
            if (y < clip.top || y >= clip.bottom)
                continue;
            for (int col = 0; col < g.width; col++) {
                int px = x + g.left + col;
                unsigned cov = g.coverage[std::size_t(row) * std::size_t(g.width) + col];
                if (cov == 0 || px < clip.left || px >= clip.right)
                    continue;
                std::uint32_t &p =
                    pixels.pixels[std::size_t(y) * std::size_t(pixels.width) + std::size_t(px)];
                p = blend(p, colour, cov);
            }
        }
        x += g.advance;
    }
}

const std::string &font_path()
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    return started_locked().path;
}

namespace {

int round_div(int a, int b, int c)
{
    return a * b >= 0 ? (a * b + c / 2) / c : -((-a * b + c / 2) / c);
}

} // namespace

int dialog_x(int units) { return round_div(units, system_font_metrics().average_width, 4); }
int dialog_y(int units) { return round_div(units, system_font_metrics().height, 8); }

} // namespace stonewit::platform
