// End to end: the demo in an SDL2 window under Xvfb, clicked with xdotool, checked by a
// screenshot of the X display.
#include "test_support.h"

#include "child_process.h"

#include <chrono>

#ifdef STONEWIT_TEST_X11
#include "x11_window.h"
#endif

namespace stonewit::test {
namespace {

using namespace std::chrono_literals;

#ifdef STONEWIT_TEST_X11

COLORREF screen_pixel(Display *display, int x, int y)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return RGB(1, 2, 3);
    unsigned long p = XGetPixel(image, 0, 0);
    COLORREF c = RGB(channel(p, image->red_mask), channel(p, image->green_mask),
                     channel(p, image->blue_mask));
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

    std::string display_name = start_xvfb(xvfb_path, xvfb);
    ASSERT_FALSE(display_name.empty()) << "Xvfb did not start";
    std::vector<std::string> env = {"DISPLAY=" + display_name};

    demo = spawn({PLATFORM_DEMO_PATH, "--sdl", "--zoom", "2"}, env);
    ASSERT_GT(demo, 0);
    Display *display = XOpenDisplay(display_name.c_str());
    ASSERT_NE(display, nullptr);
    const Window window = wait_for_window(display, "Stonewit demo", 30000ms);
    ASSERT_NE(window, 0u) << "no window";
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
