// What the program and the tests ask of the platform beyond the window system's own API:
// the screen, the two backends that show it, the headless test API and the script driver.
#pragma once

#include "wince.h"

#include <functional>
#include <string>

namespace stonewit::platform {

// ---------------------------------------------------------------- screen

// Screen size of a resolution type: 0: 176 x 220, 1: 320 x 240, 2: 240 x 320, 3: 240 x 240,
// 4: 480 x 640, 5: 640 x 480; any other type is type 0.
struct screen_size {
    int width, height;
};
screen_size screen_size_of_type(int type);

// Height of the title bar at the top and of the menu bar at the bottom of a screen; the rest is
// the work area, which windows created with CW_USEDEFAULT and full-screen dialogs fill.
int bar_height_of_type(int type);

// Sets the screen to a resolution type. Windows that fill the work area follow it (WM_SIZE and
// a repaint); the SDL window, if any, is resized.
void set_screen_type(int type);
int current_screen_type();

// ---------------------------------------------------------------- running the program

// The program's entry: the instance and the show command, returns the exit status.
using app_entry = int (*)(HINSTANCE instance, int show_command);

struct launch_options {
    int screen_type = 0;
    int zoom = 0; // SDL only: 0 chooses the largest integer zoom that fits the desktop
};

// The largest integer zoom at which the screen, with room for the desktop's window frame, fits
// a desktop area of that size (at least 1).
int largest_fitting_zoom(screen_size screen, int desktop_width, int desktop_height);

// The zoom to show the screen at: the one asked for (0: none) while it fits, else the largest
// that fits.
int zoom_for(int requested, screen_size screen, int desktop_width, int desktop_height);

// Whether this build has the SDL2 backend.
bool sdl_backend_built();

// Opens a real window through SDL2 and runs the entry on the calling thread. Returns the
// entry's result, or (without running it) -1 when no window can be opened and
// ZOOM_TOO_LARGE when the zoom asked for does not fit the desktop (a message says so).
constexpr int ZOOM_TOO_LARGE = -2;
int run_with_sdl(const launch_options &options, app_entry entry);

// Whether this is the browser build, whose page shows the screen (browser_backend.cpp).
bool browser_backend_built();

// The resolution type of the browser's screen: the one the page's address asks for
// (?type=N), else a portrait type for a viewport higher than wide, a landscape one otherwise
// (the larger of each while it fits the viewport).
int browser_screen_type();

// Runs the entry on the calling thread, one of the page's program threads, with the browser
// backend: the page presents the screen in its canvas and passes taps and keys in. Returns the
// entry's result (-1 outside the browser build).
int run_in_browser(const launch_options &options, app_entry entry);

// Runs the entry on the calling thread with the headless backend.
int run_headless(const launch_options &options, app_entry entry);

// Runs the entry on a thread of its own with the headless backend and drives it from the
// calling thread with the script in the file: one action a line, blank lines and lines
// starting with '#' ignored:
//   tap X Y          a tap at client coordinates of the work area
//   key NAME         RETURN, LEFT, RIGHT, UP, DOWN, BACK, or one letter or digit
//   menu ID          the menu command ID, as if chosen from the menu bar (refused when grayed)
//   idle             waits until every thread of the program and every queue are idle
//   shot FILE.png    writes the screen as a PNG file
//   text             prints the status text (see set_status_text_source) on standard output
// The program is idle before the first action; after the last one it is idle again and its
// windows are closed. Returns 0 when every line was carried out, 1 when one was not (the
// problem is reported on standard error with the line number), 2 when the file cannot be read.
int run_headless_script(const std::string &script_path, const launch_options &options,
                        app_entry entry);

// The text the script's `text` action prints: the application registers a function that
// formats its status line (called from the script's thread while the program is idle).
void set_status_text_source(std::function<std::wstring()> source);
std::wstring current_status_text();

// ---------------------------------------------------------------- headless test API

namespace headless {

// Starts (or restarts) the headless backend with a screen of the type. Must be called before
// any window exists.
void start(int screen_type = 0);

// A tap at client coordinates of the work area (the main window's client area), and a key
// press (down and up) with Ctrl held or not. The input goes where a user's would: to the
// window under the point, or to the focus window of the foreground window.
void tap(int x, int y);
void press_key(UINT vk, bool ctrl = false);

// Chooses a menu command of the foreground window's menu bar as a user would, with a tap on
// its button or in its drop-down. Returns false when there is no such item or it is grayed.
bool choose_menu_command(int id);

// Runs the calling thread's own messages (when it owns windows) until every thread of the
// window system waits with nothing to do. Returns false if that took longer than the timeout
// (milliseconds; 0 waits as long as it takes).
bool run_until_idle(unsigned timeout_ms = 0);

// The screen's pixel at client coordinates of the work area (y < 0 reaches the title bar,
// y >= the work area's height the menu bar); colours outside the screen read as black.
COLORREF pixel(int x, int y);

// Writes the whole screen as a PNG file. Returns false when the file cannot be written.
bool write_png(const std::string &path);

// How often a window of this process was brought forward (SetForegroundWindow, also from
// another process).
int foreground_requests();

} // namespace headless

} // namespace stonewit::platform
