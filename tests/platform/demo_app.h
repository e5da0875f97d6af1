// A small program written against the window system, as the user interface is: a main window
// that draws a frame, a blue box and a red mark at every tap, a menu bar, an accelerator and a
// dialog with every kind of control. The platform's tests drive it on both backends.
#pragma once

#include "wince.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace stonewit::demo {

constexpr LPCWSTR class_name = L"StonewitDemo";
constexpr LPCWSTR title = L"Stonewit demo";
constexpr LPCWSTR dialog_caption = L"Demo dialog";

// Commands.
constexpr int ID_TOGGLE = 40001;
constexpr int ID_DIALOG = 40002;
constexpr int ID_EXIT = 40003;
constexpr int ID_BROKEN_DIALOG = 40004; // a dialog whose menu bar is missing
constexpr int ID_WORK = 40005;           // starts a thread that computes until told to stop
constexpr int ID_DIALOG_BUTTON = 40010;
constexpr int ID_FILE_BUTTON = 40011;
// Controls of the dialog.
constexpr int ID_RED = 201, ID_BLUE = 202, ID_CHECK = 203, ID_LIST = 204, ID_SPIN = 205,
              ID_EDIT = 206;
// Asks the main window for wParam * 6 and notes the thread that answered.
constexpr UINT WM_DEMO_TIMES_SIX = WM_USER + 1;

// The blue box, in client coordinates.
constexpr RECT blue_box{10, 10, 60, 40};
constexpr COLORREF blue = RGB(0, 0, 255), red = RGB(255, 0, 0);

struct demo_state {
    std::vector<std::string> log; // messages of the main window, in order
    std::vector<POINT> taps;
    int toggles = 0;
    HWND main{};
    HMENU file_menu{};
    std::thread::id answered_on;
    std::thread::id window_thread; // where the main window was created
    INT_PTR dialog_result = 0;
    bool blue_chosen = false, checked = false;
    LPARAM list_data = 0;
    std::wstring edit_text;
};

// The thread that ID_WORK starts computes while this holds.
inline std::atomic<bool> working{false};

demo_state &state();

// Registers the demo's resources and runs it: the program's entry.
int demo_main(HINSTANCE instance, int show_command);

// demo_main on a thread of the window system, for tests.
DWORD demo_thread(LPVOID);

} // namespace stonewit::demo
