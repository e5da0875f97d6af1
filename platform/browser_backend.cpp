// The browser backend. The program runs on threads of the page (web workers); the page's main
// thread calls the functions below: on every animation frame it takes the screen when it
// changed and draws it in its canvas, and it passes clicks, touches and keys in as taps and
// virtual-key codes. None of them makes the page's thread a thread of the window system, so
// the program's idle state is its own. The remaining functions serve the page's tests.
#include "platform.h"

#include "core.h"
#include "menus.h"
#include "screen.h"
#include "utf8.h"

#include <emscripten.h>

#include <mutex>
#include <string>
#include <vector>

// The page's side (web/library.js).
extern "C" {
int stonewit_page_screen_type();
void stonewit_page_ended();
}

namespace stonewit::platform {

namespace {

struct presented_screen {
    surface composed{0, 0};
    std::vector<std::uint8_t> rgba; // the page's ImageData layout: R, G, B, A per pixel
    unsigned version = 0;
    bool ever = false;
};

presented_screen &presented()
{
    static presented_screen *s = new presented_screen;
    return *s;
}

// The status text as the window thread formats it, for the page's tests. The task is made
// once, so a request never changes it while the window thread may run it.
struct status_query {
    std::mutex lock;
    bool ready = false;
    std::string text;
    const std::function<void()> task = [this] {
        std::string formatted = to_utf8(current_status_text());
        std::lock_guard<std::mutex> done(lock);
        text = std::move(formatted);
        ready = true;
    };
};

status_query &query()
{
    static status_query *q = new status_query;
    return *q;
}

} // namespace

bool browser_backend_built() { return true; }

int browser_screen_type() { return stonewit_page_screen_type(); }

int run_in_browser(const launch_options &options, app_entry entry)
{
    set_screen_type(options.screen_type);
    static char instance_tag;
    int result = entry(reinterpret_cast<HINSTANCE>(&instance_tag), SW_SHOW);
    stonewit_page_ended();
    return result;
}

} // namespace stonewit::platform

using namespace stonewit;
using namespace stonewit::platform;

extern "C" {

// The screen as RGBA bytes when it changed since the last call, else null (also until the
// program has its main window: the page shows that it loads meanwhile).
EMSCRIPTEN_KEEPALIVE const std::uint8_t *stonewit_web_screen()
{
    presented_screen &p = presented();
    unsigned version = screen_version();
    if ((p.ever && version == p.version) || main_windows().empty())
        return nullptr;
    p.ever = true;
    p.version = version;
    compose_screen(p.composed);
    p.rgba.resize(p.composed.pixels.size() * 4);
    for (std::size_t k = 0; k < p.composed.pixels.size(); k++) {
        std::uint32_t pixel = p.composed.pixels[k];
        p.rgba[4 * k] = std::uint8_t(pixel >> 16);
        p.rgba[4 * k + 1] = std::uint8_t(pixel >> 8);
        p.rgba[4 * k + 2] = std::uint8_t(pixel);
        p.rgba[4 * k + 3] = 255;
    }
    return p.rgba.data();
}

// The size of the screen the last call above took.
EMSCRIPTEN_KEEPALIVE int stonewit_web_screen_width() { return presented().composed.width; }
EMSCRIPTEN_KEEPALIVE int stonewit_web_screen_height() { return presented().composed.height; }

// A press or release at a screen pixel.
EMSCRIPTEN_KEEPALIVE void stonewit_web_pointer(int x, int y, int down)
{
    pointer_input(x, y, down != 0);
}

// A key's press or release: a virtual-key code, Ctrl (1) and Shift (2).
EMSCRIPTEN_KEEPALIVE void stonewit_web_key(int vk, int modifiers, int down)
{
    key_input(UINT(vk), unsigned(modifiers) & (MODIFIER_CTRL | MODIFIER_SHIFT), down != 0);
}

// Whether the program has its main window and every thread of it waits with nothing to do.
EMSCRIPTEN_KEEPALIVE int stonewit_web_idle()
{
    if (main_windows().empty())
        return 0;
    lock_guard lock(window_lock());
    return idle_locked(nullptr) ? 1 : 0;
}

// Chooses a command of the foreground window's menu bar, as a tap there would; 0 when it has
// no such item or the item is grayed.
EMSCRIPTEN_KEEPALIVE int stonewit_web_menu(int id) { return choose_menu_command(id) ? 1 : 0; }

// Asks the program's window thread for the status text; stonewit_web_status gives it, as
// UTF-8, once it is there (null until then).
EMSCRIPTEN_KEEPALIVE void stonewit_web_ask_status()
{
    status_query &q = query();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.ready = false;
    }
    std::vector<HWND> windows = main_windows();
    if (windows.empty() ||
        !PostMessageW(windows.front(), WM_PLATFORM_RUN, 0, reinterpret_cast<LPARAM>(&q.task))) {
        std::lock_guard<std::mutex> guard(q.lock);
        q.text.clear();
        q.ready = true;
    }
}

EMSCRIPTEN_KEEPALIVE const char *stonewit_web_status()
{
    status_query &q = query();
    std::lock_guard<std::mutex> guard(q.lock);
    return q.ready ? q.text.c_str() : nullptr;
}

} // extern "C"
