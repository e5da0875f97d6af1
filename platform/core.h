// The window manager's tables, shared by the platform's modules: windows, the message queue of
// every thread, kernel objects, focus, z-order and input routing. One lock guards them all;
// window procedures are always called without it.
#pragma once

#include "instance.h"
#include "wince.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stonewit::platform {

std::mutex &window_lock();
using lock_guard = std::unique_lock<std::mutex>;

// A 32-bit framebuffer, pixels 0x00RRGGBB row by row. Its own lock is held while pixels are
// written or read, so that a backend may present it while a thread draws.
struct surface {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::mutex lock;
    surface(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill)
    {
    }
};

enum class window_kind { normal, dialog, menubar, dropdown, control };

// Data of the platform's own window classes (controls, dialogs, menu bars).
struct window_extra {
    virtual ~window_extra() = default;
};

struct thread_record;

struct window {
    HWND handle{};
    std::wstring class_key; // class name in lower case
    WNDPROC proc{};
    UINT class_style = 0;
    HBRUSH background{};
    DWORD style = 0, ex_style = 0;
    std::wstring text;
    HWND parent{}, owner{};
    int id = 0;
    RECT rect{}; // top-level: screen coordinates; child: the parent's client coordinates
    bool visible = false, enabled = true, fills_work_area = false, focusable = false;
    bool destroying = false;
    window_kind kind = window_kind::normal;
    thread_record *thread{};
    std::shared_ptr<surface> pixels; // top-level windows only
    bool needs_paint = false, erase = false;
    RECT update{};
    HWND focus{}; // top-level windows: the child holding the keyboard focus
    HINSTANCE instance{};
    std::unique_ptr<window_extra> extra;
    std::vector<HWND> children;
    unsigned back_key_flags = 0; // menu bars: SHMBOF_ flags for the Back key
    std::unique_ptr<instance_claim, instance_claim_deleter> claim;
};

using window_ptr = std::shared_ptr<window>;

struct sent_message {
    HWND hwnd;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    LRESULT result = 0;
    bool done = false;
};

struct queued_message {
    MSG msg;
    unsigned modifiers;
};

constexpr unsigned MODIFIER_CTRL = 1, MODIFIER_SHIFT = 2;

struct kernel_object;

enum class wait_state { running, messages, reply, object };

struct thread_record {
    DWORD id = 0;
    std::condition_variable wake;
    std::deque<queued_message> posted;
    std::deque<sent_message *> sent;
    bool quit = false;
    int quit_code = 0;
    wait_state state = wait_state::running;
    sent_message *awaited_reply = nullptr;
    kernel_object *awaited_object = nullptr;
    unsigned modifiers = 0; // Ctrl and Shift as of the last key message retrieved
    bool exited = false;
};

// The calling thread's record, made on first use.
thread_record &current_thread_locked();

window *find_window_locked(HWND hwnd);
window_ptr find_window_shared(HWND hwnd); // takes the lock itself
window *top_level_of_locked(window *w);
// Screen position of the window's client origin.
POINT client_origin_locked(const window *w);
bool shown_locked(const window *w); // visible, and every ancestor too

// Platform window classes: their procedure, kind, and whether they take the keyboard focus.
void register_system_class(LPCWSTR name, WNDPROC proc, window_kind kind, bool focusable,
                           HBRUSH background = nullptr);

// Moves and resizes a window (top-level: screen coordinates); sends WM_SIZE and repaints.
void move_window(HWND hwnd, const RECT &rect);
void set_enabled(HWND hwnd, bool enabled);

void post_locked(window *w, UINT message, WPARAM wparam, LPARAM lparam, unsigned modifiers = 0);
void wake_locked(thread_record *t);
// Wakes every thread while input waits, after a change of where input goes.
void wake_all_for_input_locked();
void invalidate_locked(window *w, const RECT *rect, bool erase);

// Runs one sent message waiting for the thread, if any (the lock is released meanwhile).
bool process_sent_locked(lock_guard &lock, thread_record &t);
// Takes the next posted message, WM_QUIT or WM_PAINT of the thread, without waiting.
bool take_message_locked(thread_record &t, MSG *msg);

// Whether every thread of the window system other than `except` waits with nothing to do.
bool idle_locked(const thread_record *except);
std::condition_variable &idle_changed();

// Keyboard focus within a top-level window.
void set_focus(HWND hwnd);
HWND focus_of_locked(window *top);

// Z-order of top-level windows, bottom first.
const std::vector<HWND> &z_order_locked();
void raise_locked(window *w);
// The topmost shown window that is a main window or a dialog.
window *foreground_locked();
// The menu bar shown for a top-level window, if any.
window *menubar_of_locked(const window *top);

// While set, every tap and key goes to this window (an open drop-down menu).
void set_input_capture_locked(HWND hwnd);
HWND input_capture_locked();

// Input from a backend, in screen coordinates.
void pointer_input(int x, int y, bool down);
void key_input(UINT vk, unsigned modifiers, bool down);

// Counts changes of what the screen shows, so that a backend knows when to present.
void screen_changed();
unsigned screen_version();

int foreground_count();
void note_foreground_request_locked(window *w);
// A backend's hook, called (with the lock held) when a window was brought forward.
void set_foreground_hook(std::function<void()> hook);

// Every unowned top-level window, for closing the program from outside.
std::vector<HWND> main_windows();

// A platform message that runs a task on the window's thread: SendMessageW(window,
// WM_PLATFORM_RUN, 0, LPARAM(&task)) with a std::function<void()> task, which
// DefWindowProcW calls. Window procedures pass it on as any message they do not handle.
constexpr UINT WM_PLATFORM_RUN = 0x03f0;

} // namespace stonewit::platform
