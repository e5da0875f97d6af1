// End to end: the demo in an SDL2 window under Xvfb, clicked with xdotool, checked by a
// screenshot of the X display.
#include "test_support.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifdef STONEWIT_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

extern char **environ;

namespace stonewit::test {
namespace {

using namespace std::chrono_literals;

std::string find_program(const std::string &name)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = dir + "/" + name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &extra_env)
{
    std::vector<std::string> env_text(extra_env);
    for (char **e = environ; *e; e++)
        env_text.emplace_back(*e);
    std::vector<char *> argv, envp;
    for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto &e : env_text)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    // The children must not hold ctest's output pipe: a child left running after a failed
    // test would keep ctest waiting for the end of that pipe.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Ends a child: politely first, then for sure.
void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int k = 0; k < 100; k++) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int run_to_end(const std::vector<std::string> &args, const std::vector<std::string> &env)
{
    pid_t pid = spawn(args, env);
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

template <class F> bool eventually(F condition, std::chrono::milliseconds limit = 5000ms)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

#ifdef STONEWIT_TEST_X11

Window find_named(Display *display, Window under, const char *name)
{
    char *window_name = nullptr;
    if (XFetchName(display, under, &window_name) && window_name) {
        bool same = std::string(window_name) == name;
        XFree(window_name);
        if (same)
            return under;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned k = 0; k < count && !found; k++)
        found = find_named(display, children[k], name);
    if (children)
        XFree(children);
    return found;
}

COLORREF screen_pixel(Display *display, int x, int y)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return RGB(1, 2, 3);
    unsigned long p = XGetPixel(image, 0, 0);
    auto channel = [p](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            shift++;
        }
        return int((p >> shift) & 0xff);
    };
    COLORREF c =
        RGB(channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask));
    XDestroyImage(image);
    return c;
}

#endif

class sdl_backend : public platform_test {
protected:
    void TearDown() override
    {
        stop(demo);
        stop(xvfb);
        platform_test::TearDown();
    }
    pid_t xvfb = -1, demo = -1;
};

TEST_F(sdl_backend, UnderXvfbAClickDrawsTheMarkAndOpensTheDialog)
{
#ifndef STONEWIT_TEST_X11
    GTEST_SKIP() << "the X11 client library is not installed";
#else
    if (!platform::sdl_backend_built())
        GTEST_SKIP() << "built without SDL2";
    std::string xvfb_path = find_program("Xvfb"), xdotool = find_program("xdotool");
    if (xvfb_path.empty() || xdotool.empty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";

    // Xvfb picks a free display and writes its number to the pipe.
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    xvfb = spawn({xvfb_path, "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                  "800x600x24", "-nolisten", "tcp"},
                 {});
    close(pipe_fds[1]);
    ASSERT_GT(xvfb, 0);
    std::string number;
    pollfd wait_for{pipe_fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&wait_for, 1, 10000) > 0) {
        char buffer[16];
        ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        number.append(buffer, std::size_t(n));
    }
    close(pipe_fds[0]);
    ASSERT_NE(number.find('\n'), std::string::npos) << "Xvfb did not start";
    std::string display_name = ":" + number.substr(0, number.find('\n'));
    std::vector<std::string> env = {"DISPLAY=" + display_name};

    demo = spawn({PLATFORM_DEMO_PATH, "--sdl", "--zoom", "2"}, env);
    ASSERT_GT(demo, 0);
    Display *display = XOpenDisplay(display_name.c_str());
    ASSERT_NE(display, nullptr);
    // Windows come and go while the tree is searched; an X error on one of them is no failure
    // (Xlib's default handler would end the test process).
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    Window window = 0;
    ASSERT_TRUE(eventually([&] {
        return (window = find_named(display, DefaultRootWindow(display), "Stonewit demo")) != 0;
    }));
    int origin_x = 0, origin_y = 0;
    Window child;
    // Client pixel (x, y) of the work area: a 20-pixel title bar above it, zoom 2.
    auto screen_x = [&](int x) { return origin_x + 2 * x + 1; };
    auto screen_y = [&](int y) { return origin_y + 2 * (y + 20) + 1; };
    auto click = [&](int x, int y) {
        return run_to_end({xdotool, "mousemove", std::to_string(screen_x(x)),
                           std::to_string(screen_y(y)), "click", "1"},
                          env);
    };
    auto pixel = [&](int x, int y) { return screen_pixel(display, screen_x(x), screen_y(y)); };
    ASSERT_TRUE(eventually([&] {
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &origin_x,
                              &origin_y, &child);
        return pixel(20, 20) == demo::blue;
    })) << "the demo's blue box never showed";

    // The pointer enters the window first; a click that comes before the window has seen the
    // pointer may be lost, so the first one is repeated until it shows.
    run_to_end({xdotool, "mousemove", std::to_string(screen_x(150)), std::to_string(screen_y(150))},
               env);
    bool marked = false;
    for (int attempt = 0; attempt < 3 && !marked; attempt++) {
        ASSERT_EQ(click(100, 80), 0);
        marked = eventually([&] { return pixel(100, 80) == demo::red; }, 2000ms);
    }
    EXPECT_TRUE(marked) << "no mark at the click";
    ASSERT_EQ(click(3, 190), 0); // "Dialog", the first button of the menu bar
    EXPECT_TRUE(eventually([&] { return pixel(55, 25) != demo::blue; })) << "no dialog";
    ASSERT_EQ(click(3, 190), 0); // its OK
    EXPECT_TRUE(eventually([&] { return pixel(55, 25) == demo::blue; })) << "the dialog stayed";
    XCloseDisplay(display);
#endif
}

} // namespace
} // namespace stonewit::test
