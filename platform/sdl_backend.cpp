// The SDL2 backend: a real window showing the screen at an integer zoom. SDL runs on a thread
// of its own, which turns clicks into taps and keys into virtual-key codes and presents the
// screen whenever it changed; the program runs on the calling thread as on the device.
#include "platform.h"

#include "core.h"
#include "screen.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace stonewit::platform {

namespace {

// The window side runs backend_loop on a second thread while run_with_sdl calls the program's
// entry on the caller's thread, and this state is all the two pass between them directly. The
// backend reports through started whether its window exists, and the program is entered only after
// that. Later traffic is two flags: raise asks for the window to come forward, stop ends the loop.
// The state lives on run_with_sdl's stack, so the foreground hook must be cleared and the thread
// joined before that function returns.
struct backend_state {
    // Guards started only; the two flags below are atomic and are read without it.
    std::mutex lock;
    std::condition_variable changed;
    // Stays 0 until backend_loop has reported, which is what run_with_sdl waits on.
    int started = 0; // 1 running, -1 failed, ZOOM_TOO_LARGE
    std::atomic<bool> stop{false};
    std::atomic<bool> raise{false};
};

// Gives 0 for a key with no code here, which backend_loop takes as "send nothing".
UINT virtual_key(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_SPACE:
        return VK_SPACE;
    default:
        // SDL names letter keys by their lower-case character whatever the Shift state, while
        // virtual-key codes use the capital: SDLK_c is 'a' + 2 and becomes 'A' + 2, 0x43.
        if (key >= SDLK_a && key <= SDLK_z)
            return UINT('A' + (key - SDLK_a));
        if (key >= SDLK_0 && key <= SDLK_9)
            return UINT('0' + (key - SDLK_0));
        return 0;
    }
}

// The desktop area windows may take; false when SDL cannot tell.
bool usable_desktop(SDL_Rect &usable) { return SDL_GetDisplayUsableBounds(0, &usable) == 0; }

// The zoom for the screen: the one asked for while it fits, else the largest that fits (2 when
// the desktop's size is unknown and none was asked for).
int zoom_on_desktop(int requested, screen_size size)
{
    SDL_Rect usable;
    if (!usable_desktop(usable))
        return requested > 0 ? requested : 2;
    return zoom_for(requested, size, usable.w, usable.h);
}

// Moves the window back onto the desktop where its new size runs off it.
void keep_on_desktop(SDL_Window *window)
{
    SDL_Rect usable;
    if (!usable_desktop(usable))
        return;
    int x, y, w, h;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    // The far edge is applied first and the near edge last, so a window larger than the desktop
    // keeps its top left corner in view. On a desktop 1000 wide from 0, a window 400 wide at 700
    // moves to 600.
    int nx = std::max(usable.x, std::min(x, usable.x + usable.w - w));
    int ny = std::max(usable.y, std::min(y, usable.y + usable.h - h));
    if (nx != x || ny != y)
        SDL_SetWindowPosition(window, nx, ny);
}

// Composes the screen at its own size, then writes each pixel as a block of zoom by zoom window
// pixels. With zoom 3, screen pixel (2, 1) covers window columns 6 to 8 and rows 3 to 5.
void present(SDL_Window *window, surface &screen, int zoom)
{
    compose_screen(screen);
    // Asked for on each call, because SDL replaces the window's surface when the window is
    // resized.
    SDL_Surface *target = SDL_GetWindowSurface(window);
    if (!target)
        return;
    SDL_LockSurface(target);
    for (int y = 0; y < screen.height; y++)
        for (int x = 0; x < screen.width; x++) {
            std::uint32_t p = screen.pixels[std::size_t(y) * std::size_t(screen.width) + x];
            // Screen pixels hold red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; SDL
            // turns them into the window's own format once per block.
            Uint32 mapped = SDL_MapRGB(target->format, Uint8(p >> 16), Uint8(p >> 8), Uint8(p));
            for (int dy = 0; dy < zoom; dy++) {
                int ty = y * zoom + dy;
                // The window's surface may be smaller than the zoomed screen, so rows and columns
                // past its edge are dropped.
                if (ty >= target->h)
                    break;
                // Rows are stepped by pitch, in bytes, since SDL may pad them beyond width times
                // pixel size.
                auto *row = static_cast<Uint8 *>(target->pixels) + ty * target->pitch;
                for (int dx = 0; dx < zoom; dx++) {
                    int tx = x * zoom + dx;
                    if (tx >= target->w)
                        break;
                    Uint8 *at = row + tx * target->format->BytesPerPixel;
                    switch (target->format->BytesPerPixel) {
                    case 4:
                        *reinterpret_cast<Uint32 *>(at) = mapped;
                        break;
                    case 2:
                        *reinterpret_cast<Uint16 *>(at) = Uint16(mapped);
                        break;
                    default:
                        // For other pixel sizes, such as three bytes, the value is stored byte by
                        // byte with the lowest first.
                        for (int b = 0; b < target->format->BytesPerPixel; b++)
                            at[b] = Uint8(mapped >> (8 * b));
                    }
                }
            }
        }
    SDL_UnlockSurface(target);
    SDL_UpdateWindowSurface(window);
}

// The text of the first main window that still exists, or a fixed name when there is none.
std::wstring main_caption()
{
    std::vector<HWND> mains = main_windows();
    lock_guard lock(window_lock());
    // The list was taken before the lock, so a window may have gone since; its handle is then
    // passed over. The text is copied while the lock is still held.
    for (HWND h : mains)
        if (window *w = find_window_locked(h))
            return w->text;
    return L"Stonewit";
}

// Each character outside ASCII becomes one question mark, so the result is also valid UTF-8, which
// SDL expects for titles.
std::string narrow(const std::wstring &text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? char(c) : '?';
    return out;
}

void backend_loop(const launch_options &options, backend_state &state)
{
    // Sets started under the lock, so the waiting thread cannot miss the change between testing it
    // and going to sleep.
    auto report = [&state](int started) {
        std::lock_guard<std::mutex> guard(state.lock);
        state.started = started;
        state.changed.notify_all();
    };
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        report(-1);
        return;
    }
    screen_size size = screen_size_of_type(options.screen_type);
    int zoom = zoom_on_desktop(options.zoom, size);
    // At the start a requested zoom that does not fit is refused, not reduced. With the desktop's
    // size unknown the request comes back unchanged and passes.
    if (options.zoom > 0 && zoom != options.zoom) {
        std::fprintf(stderr,
                     "stonewit: --zoom %d makes a window larger than the desktop; at most %d "
                     "fits\n",
                     options.zoom, zoom);
        SDL_Quit();
        report(ZOOM_TOO_LARGE);
        return;
    }
    SDL_Window *window =
        SDL_CreateWindow("Stonewit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width * zoom, size.height * zoom, 0);
    if (!window) {
        SDL_Quit();
        report(-1);
        return;
    }
    // Sent only once the window exists, since it lets the program start.
    report(1);

    surface screen(size.width, size.height);
    // One behind the current version, so the first turn of the loop draws even if nothing has
    // changed.
    unsigned shown = screen_version() - 1;
    std::wstring caption;
    bool pointer_down = false;
    // The zero time point means that no quit has been asked for.
    std::chrono::steady_clock::time_point quit_asked{};
    while (!state.stop) {
        SDL_Event e;
        bool expose = false;
        // Waits up to 15 ms for a first event, then drains the queue without waiting. The loop
        // neither spins nor takes long to notice stop, raise or a new screen version.
        for (bool have = SDL_WaitEventTimeout(&e, 15) != 0; have; have = SDL_PollEvent(&e) != 0) {
            switch (e.type) {
            case SDL_QUIT:
                // Closing the SDL window only asks: the program gets WM_CLOSE for each main window
                // and decides itself how to end.
                for (HWND main : main_windows())
                    PostMessageW(main, WM_CLOSE, 0, 0);
                quit_asked = std::chrono::steady_clock::now();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    // A release is passed on only after a press seen here. Window positions are
                    // divided by the zoom to give screen pixels: 45 at zoom 2 is 22.
                    if (down || pointer_down)
                        pointer_input(e.button.x / zoom, e.button.y / zoom, down);
                    pointer_down = down;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (UINT vk = virtual_key(e.key.keysym.sym)) {
                    unsigned modifiers = ((e.key.keysym.mod & KMOD_CTRL) ? MODIFIER_CTRL : 0) |
                                         ((e.key.keysym.mod & KMOD_SHIFT) ? MODIFIER_SHIFT : 0);
                    key_input(vk, modifiers, e.type == SDL_KEYDOWN);
                }
                break;
            case SDL_WINDOWEVENT:
                expose = true;
                break;
            default:
                break;
            }
        }
        // A program that does not end when its windows are closed is ended.
        if (quit_asked.time_since_epoch().count() &&
            std::chrono::steady_clock::now() - quit_asked > std::chrono::seconds(3)) {
            // _exit skips the normal shutdown, which would otherwise write out buffered stdio
            // output.
            std::fflush(nullptr);
            _exit(0);
        }
        // Reads and clears the flag in one step, so a request arriving at the same moment is not
        // lost.
        if (state.raise.exchange(false))
            SDL_RaiseWindow(window);
        // The program can change the screen type while it runs.
        screen_size now = screen_size_of_type(current_screen_type());
        if (now.width != size.width || now.height != size.height) {
            // The zoom is chosen again as at the start, and the window kept on the desktop.
            size = now;
            zoom = zoom_on_desktop(options.zoom, size);
            // Must come before keep_on_desktop, which reads the window's new size back from SDL.
            SDL_SetWindowSize(window, size.width * zoom, size.height * zoom);
            keep_on_desktop(window);
            expose = true;
        }
        if (std::wstring c = main_caption(); c != caption) {
            caption = c;
            SDL_SetWindowTitle(window, narrow(caption).c_str());
        }
        // Read before drawing: a change made while the picture is being composed leaves the
        // version different from shown, and the next turn draws again.
        unsigned version = screen_version();
        if (version != shown || expose) {
            shown = version;
            present(window, screen, zoom);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace

bool sdl_backend_built() { return true; }

int run_with_sdl(const launch_options &options, app_entry entry)
{
    // Set before the thread starts, as its loop compares the current type with the one in the
    // options.
    set_screen_type(options.screen_type);
    backend_state state;
    std::thread backend([&options, &state] { backend_loop(options, state); });
    {
        std::unique_lock<std::mutex> lock(state.lock);
        state.changed.wait(lock, [&state] { return state.started != 0; });
    }
    // The backend has already left its loop function, but the thread must still be joined before
    // its object is destroyed. The program is never entered.
    if (state.started < 0) {
        backend.join();
        return state.started;
    }
    // The hook only sets a flag; the SDL call itself is made on the backend's thread.
    set_foreground_hook([&state] { state.raise = true; });
    // Only its address is used, as a non-null instance handle.
    static char instance_tag;
    int result = entry(reinterpret_cast<HINSTANCE>(&instance_tag), SW_SHOW);
    // The hook refers to state, so it goes before state does.
    set_foreground_hook(nullptr);
    state.stop = true;
    backend.join();
    return result;
}

} // namespace stonewit::platform
