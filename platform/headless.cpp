// The headless backend: input injected by tests and scripts, the screen read back as pixels or
// written as PNG, and the script driver.
#include "platform.h"

#include "core.h"
#include "gdi.h"
#include "instance.h"
#include "menus.h"
#include "png.h"
#include "screen.h"
#include "utf8.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace stonewit::platform {

namespace {

struct status_source {
    std::mutex lock;
    std::function<std::wstring()> source;
};

status_source &status()
{
    static status_source *s = new status_source;
    return *s;
}

HINSTANCE program_instance()
{
    static char tag;
    return reinterpret_cast<HINSTANCE>(&tag);
}

POINT work_origin()
{
    lock_guard lock(window_lock());
    RECT work = screen_locked().work();
    return POINT{work.left, work.top};
}

struct script_program {
    app_entry entry;
    int result = 0;
    std::atomic<bool> ended{false};
};

DWORD run_program(LPVOID param)
{
    auto *program = static_cast<script_program *>(param);
    program->result = program->entry(program_instance(), SW_SHOW);
    program->ended = true; // the thread's exit, right after, wakes the waiting script
    return 0;
}

// Runs the calling thread's own messages until every thread of the window system waits with
// nothing to do, or until `stop` (asked under the window lock) says so. False on timeout
// (milliseconds; 0 waits as long as it takes).
bool run_until(unsigned timeout_ms, const std::function<bool()> &stop)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    lock_guard lock(window_lock());
    thread_record &me = current_thread_locked();
    for (;;) {
        if (process_sent_locked(lock, me))
            continue;
        // The calling thread's own messages run here, except WM_QUIT, which stays queued.
        bool quit = std::exchange(me.quit, false);
        MSG msg;
        bool got = take_message_locked(me, &msg);
        me.quit = quit;
        if (got) {
            lock.unlock();
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            lock.lock();
            continue;
        }
        if (idle_locked(&me) || (stop && stop()))
            return true;
        if (timeout_ms == 0)
            idle_changed().wait(lock);
        else if (idle_changed().wait_until(lock, deadline) == std::cv_status::timeout &&
                 !idle_locked(&me) && !(stop && stop()))
            return false;
    }
}

bool key_of_name(const std::string &name, UINT &vk)
{
    static const std::pair<const char *, UINT> names[] = {
        {"RETURN", VK_RETURN}, {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT},
        {"UP", VK_UP},         {"DOWN", VK_DOWN}, {"BACK", VK_BACK},
    };
    for (const auto &[text, code] : names)
        if (name == text) {
            vk = code;
            return true;
        }
    if (name.size() == 1 &&
        ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        vk = UINT(name[0]);
        return true;
    }
    return false;
}

bool parse_int(std::istringstream &in, int &value)
{
    std::string word;
    if (!(in >> word))
        return false;
    char *end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || v < -100000 || v > 100000)
        return false;
    value = int(v);
    return true;
}

bool nothing_more(std::istringstream &in)
{
    std::string rest;
    return !(in >> rest);
}

// One line of a script; false with the reason when it cannot be carried out. `idle` also
// ends when `ended` says the program has.
bool run_action(const std::string &line, std::string &problem, const std::function<bool()> &ended)
{
    std::istringstream in(line);
    std::string action;
    in >> action;
    if (action == "tap") {
        int x, y;
        if (!parse_int(in, x) || !parse_int(in, y) || !nothing_more(in)) {
            problem = "tap needs two numbers: tap X Y";
            return false;
        }
        headless::tap(x, y);
    } else if (action == "key") {
        std::string name;
        UINT vk;
        if (!(in >> name) || !key_of_name(name, vk) || !nothing_more(in)) {
            problem = "key needs RETURN, LEFT, RIGHT, UP, DOWN, BACK, a letter or a digit";
            return false;
        }
        headless::press_key(vk);
    } else if (action == "menu") {
        int id;
        if (!parse_int(in, id) || !nothing_more(in)) {
            problem = "menu needs a command id: menu ID";
            return false;
        }
        if (!headless::choose_menu_command(id)) {
            problem = "menu command " + std::to_string(id) + " is not in the menu bar or is grayed";
            return false;
        }
    } else if (action == "idle") {
        if (!nothing_more(in)) {
            problem = "idle takes nothing more";
            return false;
        }
        run_until(0, ended);
    } else if (action == "shot") {
        std::string file;
        if (!(in >> file) || !nothing_more(in)) {
            problem = "shot needs a file name: shot FILE.png";
            return false;
        }
        if (!headless::write_png(file)) {
            problem = "cannot write " + file;
            return false;
        }
    } else if (action == "text") {
        if (!nothing_more(in)) {
            problem = "text takes nothing more";
            return false;
        }
        // Line breaks of the status text (CR, LF and their pairs) print as one newline.
        std::wstring text = current_status_text(), out;
        for (std::size_t k = 0; k < text.size(); k++) {
            wchar_t c = text[k];
            if (c == L'\r' || c == L'\n') {
                wchar_t pair = c == L'\n' ? L'\r' : L'\n';
                if (k + 1 < text.size() && text[k + 1] == pair)
                    k++;
                c = L'\n';
            }
            out += c;
        }
        std::fputs((to_utf8(out) + "\n").c_str(), stdout);
        std::fflush(stdout);
    } else {
        problem = "unknown action '" + action + "'";
        return false;
    }
    return true;
}

} // namespace

void set_status_text_source(std::function<std::wstring()> source)
{
    std::lock_guard<std::mutex> guard(status().lock);
    status().source = std::move(source);
}

std::wstring current_status_text()
{
    std::function<std::wstring()> source;
    {
        std::lock_guard<std::mutex> guard(status().lock);
        source = status().source;
    }
    if (!source)
        return {};
    // The text is formatted on the program's window thread, which also paints it.
    std::vector<HWND> windows = main_windows();
    if (windows.empty())
        return source();
    std::wstring text;
    const std::function<void()> format = [&] { text = source(); };
    SendMessageW(windows.front(), WM_PLATFORM_RUN, 0, reinterpret_cast<LPARAM>(&format));
    return text;
}

int run_headless(const launch_options &options, app_entry entry)
{
    set_screen_type(options.screen_type);
    return entry(program_instance(), SW_SHOW);
}

int run_headless_script(const std::string &script_path, const launch_options &options,
                        app_entry entry)
{
    std::ifstream file(script_path);
    if (!file) {
        std::fprintf(stderr, "stonewit: cannot read the script %s\n", script_path.c_str());
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);

    set_screen_type(options.screen_type);
    // A scripted run is the script's own program, never a copy of a window the user has open.
    const bool shared = instances_shared();
    share_instances(false);
    auto *program = new script_program{entry}; // freed once the program's thread has ended
    HANDLE thread = CreateThread(nullptr, 0, run_program, program, 0, nullptr);
    // Once the program has ended (File>Exit), a computer turn that reads on keeps its thread
    // busy: the script neither waits for it nor carries out more lines.
    const std::function<bool()> ended = [program] { return program->ended.load(); };
    run_until(0, ended);

    int status = 0;
    for (std::size_t k = 0; k < lines.size() && status == 0 && !program->ended; k++) {
        std::string line = lines[k];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::string problem;
        if (!run_action(line.substr(first), problem, ended)) {
            std::fprintf(stderr, "%s:%zu: %s\n", script_path.c_str(), k + 1, problem.c_str());
            status = 1;
        }
    }
    run_until(0, ended);
    for (HWND main : main_windows())
        PostMessageW(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0)
        delete program;
    else
        std::fprintf(stderr, "stonewit: the program did not end after its windows were closed\n");
    share_instances(shared);
    return status;
}

namespace headless {

void start(int screen_type) { set_screen_type(screen_type); }

void tap(int x, int y)
{
    POINT o = work_origin();
    pointer_input(x + o.x, y + o.y, true);
    pointer_input(x + o.x, y + o.y, false);
}

void press_key(UINT vk, bool ctrl)
{
    unsigned modifiers = ctrl ? MODIFIER_CTRL : 0;
    key_input(vk, modifiers, true);
    key_input(vk, modifiers, false);
}

bool choose_menu_command(int id) { return platform::choose_menu_command(id); }

bool run_until_idle(unsigned timeout_ms) { return run_until(timeout_ms, nullptr); }

COLORREF pixel(int x, int y)
{
    // The composed screen is kept while nothing on it changes.
    static std::mutex lock;
    static surface screen(0, 0);
    static unsigned composed = 0;
    static bool ever = false;
    std::lock_guard<std::mutex> guard(lock);
    if (!ever || composed != screen_version()) {
        composed = screen_version();
        compose_screen(screen);
        ever = true;
    }
    POINT o = work_origin();
    int sx = x + o.x, sy = y + o.y;
    if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height)
        return RGB(0, 0, 0);
    return colour_of(screen.pixels[std::size_t(sy) * std::size_t(screen.width) + std::size_t(sx)]);
}

bool write_png(const std::string &path)
{
    surface screen(0, 0);
    compose_screen(screen);
    return write_png_file(path, screen);
}

int foreground_requests() { return foreground_count(); }

} // namespace headless

} // namespace stonewit::platform
