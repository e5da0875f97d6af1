// The system font: DejaVu Sans (font_face.h) at the sizes in use, its metrics and its drawing.
#include "text.h"

#include "font_face.h"

#include <map>
#include <mutex>

namespace stonewit::platform {

namespace {

// The glyphs and metrics of one pixel size.
struct sized_font {
    font_metrics metrics{};
    // Filled as characters are met. A map keeps its elements in place, so references from
    // glyph_locked stay good while more are added.
    std::map<wchar_t, glyph> glyphs;
};

struct font_state {
    // Held by the public functions around all use of the state; the functions named _locked expect
    // it to be held already.
    std::mutex lock;
    bool started = false;
    std::string path;
    int pixel_size = 11; // the screen's size, the system font's
    std::map<int, sized_font> sizes;
};

// Allocated once and never freed, so text can still be measured while static objects are being
// destroyed.
font_state &fonts()
{
    static font_state *s = new font_state;
    return *s;
}

// The size must already be resolved, not 0, and be the one f belongs to. A character the face
// cannot give is cached too, as a blank whose advance is half the size rounded up: 6 for 11, 8 for
// 16.
const glyph &glyph_locked(sized_font &f, int size, wchar_t c)
{
    auto it = f.glyphs.find(c);
    if (it != f.glyphs.end())
        return it->second;
    glyph g;
    if (!face_glyph(size, c, g))
        g = glyph{0, 0, 0, 0, (size + 1) / 2, {}};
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
    if (!face_metrics(size, f.metrics.ascent, f.metrics.descent)) {
        // Estimates for when the face gives no metrics: size 11 gets ascent 9 and descent 3, so a
        // line height of 12.
        f.metrics.ascent = size * 4 / 5 + 1;
        f.metrics.descent = size / 4 + 1;
    }
    f.metrics.height = f.metrics.ascent + f.metrics.descent;
    int total = 0;
    for (wchar_t c = L'A'; c <= L'Z'; c++)
        total += glyph_locked(f, size, c).advance +
                 glyph_locked(f, size, wchar_t(c - L'A' + L'a')).advance;
    // The mean over 52 letters, rounded to nearest by adding half of 52: a total of 338 gives 7,
    // 337 gives 6.
    f.metrics.average_width = (total + 26) / 52;
    return f;
}

font_state &started_locked()
{
    font_state &s = fonts();
    if (!s.started) {
        // Set before opening, so the face is tried once only, even when that fails.
        s.started = true;
        s.path = open_face();
    }
    return s;
}

// Mixes each colour channel on its own: coverage 0 keeps under, 255 gives over, and 127 rounds the
// division. White over black at coverage 128 gives 128. The top byte of the result is 0.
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
    // Sizes already cached stay valid, since they are keyed by pixel size.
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

// The sum of the advances, without kerning, so it matches how far draw_glyphs moves along the same
// text.
int text_width(std::wstring_view text, int pixel_size)
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    font_state &s = started_locked();
    sized_font &f = sized_locked(s, pixel_size);
    const int size = pixel_size > 0 ? pixel_size : s.pixel_size;
    int width = 0;
    for (wchar_t c : text)
        width += glyph_locked(f, size, c).advance;
    return width;
}

// Only the clip rectangle bounds the writes, so it must lie inside the surface.
void draw_glyphs(surface &pixels, const RECT &clip, int x, int baseline, std::wstring_view text,
                 std::uint32_t colour, int pixel_size)
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    font_state &s = started_locked();
    sized_font &f = sized_locked(s, pixel_size);
    const int size = pixel_size > 0 ? pixel_size : s.pixel_size;
    for (wchar_t c : text) {
        const glyph &g = glyph_locked(f, size, c);
        for (int row = 0; row < g.rows; row++) {
            // g.top counts rows from the baseline up to the glyph's first row.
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
        // Done for clipped glyphs too, so the clip never shifts the text after them.
        x += g.advance;
    }
}

// The reference outlives the lock; that works because path is written only once, before the first
// return.
const std::string &font_path()
{
    std::lock_guard<std::mutex> guard(fonts().lock);
    return started_locked().path;
}

namespace {

// a * b / c rounded to nearest, halves away from zero, for a positive c. Negative products are
// negated first: -3 * 6 / 4 is -4.5 and gives -5.
int round_div(int a, int b, int c)
{
    return a * b >= 0 ? (a * b + c / 2) / c : -((-a * b + c / 2) / c);
}

} // namespace

// With an average width of 6, 10 units are 15 pixels. Takes the font lock through
// system_font_metrics, so it must not be called with that lock held.
int dialog_x(int units) { return round_div(units, system_font_metrics().average_width, 4); }
int dialog_y(int units) { return round_div(units, system_font_metrics().height, 8); }

} // namespace stonewit::platform
