// Screen geometry by resolution type, and the composed picture of the screen.
#include "screen.h"

#include "gdi.h"
#include "platform.h"
#include "text.h"

#include <algorithm>

namespace stonewit::platform {

namespace {

// Keeps the current screen type, derives sizes and zoom from it, and paints the whole screen into
// one surface. set_screen_type changes the type and moves the windows whose place depends on it,
// and compose_screen later reads the same type for its layout. Both use the window lock, which
// also covers the window list. Painting goes from desktop to windows to title bar, each covering
// what was drawn before.
constexpr std::uint32_t title_colour = 0x003399;
constexpr std::uint32_t desktop_colour = 0xd4d0c8;

// Guarded by window_lock(); it only receives values that have passed valid_type, so it can index
// the size table.
int screen_type_value = 0;

int valid_type(int type) { return type >= 0 && type <= 5 ? type : 0; }

} // namespace

screen_size screen_size_of_type(int type)
{
    static constexpr screen_size sizes[] = {{176, 220}, {320, 240}, {240, 320},
                                            {240, 240}, {480, 640}, {640, 480}};
    return sizes[valid_type(type)];
}

// Goes by height alone: 176x220, 320x240 and 240x240 get 20, the taller screens 26.
int bar_height_of_type(int type) { return screen_size_of_type(type).height <= 240 ? 20 : 26; }

int largest_fitting_zoom(screen_size screen, int desktop_width, int desktop_height)
{
    // Room for the window frame of the desktop.
    int zoom = std::min((desktop_width - 16) / screen.width, (desktop_height - 64) / screen.height);
    // For a 240x320 screen on a 1920x1080 desktop, 1904 / 240 is 7 and 1016 / 320 is 3, so the
    // zoom is 3. A desktop that is too small still gets 1.
    return std::max(1, zoom);
}

int zoom_for(int requested, screen_size screen, int desktop_width, int desktop_height)
{
    int largest = largest_fitting_zoom(screen, desktop_width, desktop_height);
    // Zero, a negative number or a zoom that does not fit means the largest one: if 3 is the
    // largest, 2 stays 2 and 5 becomes 3.
    return requested > 0 && requested <= largest ? requested : largest;
}

screen_geometry screen_locked()
{
    screen_size size = screen_size_of_type(screen_type_value);
    return screen_geometry{screen_type_value, size.width, size.height,
                           bar_height_of_type(screen_type_value)};
}

int current_screen_type()
{
    lock_guard lock(window_lock());
    return screen_type_value;
}

void set_screen_type(int type)
{
    type = valid_type(type);
    set_font_for_screen(type);
    // The new places are gathered under the lock but applied after it is released, so move_window
    // is not called with the lock held.
    std::vector<std::pair<HWND, RECT>> moves;
    {
        lock_guard lock(window_lock());
        screen_type_value = type;
        // Read after the new type is set, so the rectangles below are those of the new screen.
        screen_geometry s = screen_locked();
        for (HWND h : z_order_locked()) {
            window *w = find_window_locked(h);
            if (!w)
                continue;
            if (w->fills_work_area)
                moves.emplace_back(h, s.work());
            else if (w->kind == window_kind::menubar)
                moves.emplace_back(h, RECT{0, s.height - s.bar_height, s.width, s.height});
        }
        screen_changed();
    }
    for (auto &[h, rect] : moves)
        move_window(h, rect);
}

void compose_screen(surface &out)
{
    lock_guard lock(window_lock());
    screen_geometry s = screen_locked();
    // Locks are taken in the order window lock, target surface, window surface; other code that
    // needs several of them must keep to it.
    std::lock_guard<std::mutex> hold(out.lock);
    if (out.width != s.width || out.height != s.height) {
        out.width = s.width;
        out.height = s.height;
        out.pixels.assign(std::size_t(s.width) * std::size_t(s.height), 0);
    }
    std::fill(out.pixels.begin(), out.pixels.end(), desktop_colour);

    // Windows later in the order overwrite earlier ones. Pixels are copied without blending, and
    // parts beyond the screen edges are skipped.
    for (HWND h : z_order_locked()) {
        window *w = find_window_locked(h);
        if (!w || !w->visible || !w->pixels)
            continue;
        std::lock_guard<std::mutex> pixels(w->pixels->lock);
        const surface &from = *w->pixels;
        for (int y = 0; y < from.height; y++) {
            int sy = w->rect.top + y;
            if (sy < 0 || sy >= s.height)
                continue;
            for (int x = 0; x < from.width; x++) {
                int sx = w->rect.left + x;
                if (sx >= 0 && sx < s.width)
                    out.pixels[std::size_t(sy) * std::size_t(s.width) + std::size_t(sx)] =
                        from.pixels[std::size_t(y) * std::size_t(from.width) + std::size_t(x)];
            }
        }
    }

    // The title bar shows the caption of the foreground window.
    for (int y = 0; y < s.bar_height; y++)
        std::fill_n(out.pixels.begin() + std::ptrdiff_t(y * s.width), s.width, title_colour);
    if (window *fg = foreground_locked()) {
        font_metrics font = system_font_metrics();
        // Centres the text in the bar: a bar of 26 with a font of height 16 and ascent 13 gives 5
        // + 13 = 18.
        int baseline = (s.bar_height - font.height) / 2 + font.ascent;
        draw_glyphs(out, RECT{0, 0, s.width, s.bar_height}, 4, baseline, fg->text, 0xffffff);
    }
}

} // namespace stonewit::platform
