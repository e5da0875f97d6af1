// Windows and messages: creation order, WM_PAINT coalescing, SendMessageW across threads,
// taps, accelerators and the single-instance check across processes.
#include "test_support.h"

#include "instance.h"
#include "test_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace stonewit::test {
namespace {

using namespace platform;

TEST_F(demo_test, CreateComesBeforeTheFirstPaint)
{
    const auto &log = demo::state().log;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "WM_CREATE");
    EXPECT_EQ(std::count(log.begin(), log.end(), "WM_CREATE"), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "WM_PAINT"), log.end());
}

struct paint_log {
    int paints = 0;
    RECT last{};
};
paint_log counted;

LRESULT counting_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    counted.paints++;
    counted.last = ps.rcPaint;
    EndPaint(hwnd, &ps);
    return 0;
}

TEST_F(platform_test, InvalidationsBeforeAPaintMakeOneWmPaintForTheirUnion)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = counting_proc;
    wc.lpszClassName = L"CountingWindow";
    RegisterClassW(&wc);
    counted = paint_log{};
    HWND hwnd = CreateWindowExW(0, L"CountingWindow", L"count", WS_VISIBLE, CW_USEDEFAULT, 0,
                                CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(counted.paints, 1);

    RECT a{0, 0, 10, 10}, b{20, 30, 40, 50};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, TRUE);
    InvalidateRect(hwnd, &a, FALSE);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(counted.paints, 2);
    EXPECT_EQ(counted.last.left, 0);
    EXPECT_EQ(counted.last.top, 0);
    EXPECT_EQ(counted.last.right, 40);
    EXPECT_EQ(counted.last.bottom, 50);
    DestroyWindow(hwnd);
}

TEST_F(demo_test, SendMessageFromAnotherThreadRunsOnTheWindowsThreadAndWaitsForTheAnswer)
{
    LRESULT answer = SendMessageW(demo::state().main, demo::WM_DEMO_TIMES_SIX, 7, 0);
    EXPECT_EQ(answer, 42);
    // The handler notes its thread only after a pause: seen here, the sender waited for it.
    EXPECT_NE(demo::state().answered_on, std::thread::id());
    EXPECT_NE(demo::state().answered_on, std::this_thread::get_id());
}

TEST_F(demo_test, ATapReachesTheWindowAtItsClientPixelAndIsDrawnThere)
{
    headless::tap(100, 80);
    ASSERT_TRUE(headless::run_until_idle(5000));
    ASSERT_EQ(demo::state().taps.size(), 1u);
    EXPECT_EQ(demo::state().taps[0].x, 100);
    EXPECT_EQ(demo::state().taps[0].y, 80);
    // The mark is the 7 x 7 square centred on the tap, over a white window with a black frame.
    EXPECT_EQ(picture(95, 80, 11, 1, {{demo::red, 'r'}, {RGB(255, 255, 255), '.'}}),
              "..rrrrrrr..\n");
    EXPECT_EQ(headless::pixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(headless::pixel(20, 20), demo::blue);
}

TEST_F(demo_test, ATapOutsideEveryWindowIsDropped)
{
    headless::tap(100, -10); // the title bar
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_TRUE(demo::state().taps.empty());
}

TEST_F(demo_test, AnAcceleratorTurnsItsCtrlKeyIntoTheCommand)
{
    headless::press_key('T', true);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().toggles, 1);
    headless::press_key('T', false);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().toggles, 1);
}

int find_from_another_process()
{
    std::string command =
        std::string("'") + PLATFORM_DEMO_PATH + "' --find StonewitDemo 'Stonewit demo'";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(demo_test, ASecondProcessFindsTheWindowAndBringsItForward)
{
    int before = headless::foreground_requests();
    ASSERT_EQ(find_from_another_process(), 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (headless::foreground_requests() == before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(headless::foreground_requests(), before + 1);
}

TEST_F(platform_test, WithoutTheWindowASecondProcessFindsNothing)
{
    EXPECT_EQ(find_from_another_process(), 3);
}

// Neither a runtime folder nor a usable settings folder (the settings path runs through a
// file): the claim falls back to a private folder in the temporary folder, so that a second
// copy still finds the first.
TEST_F(platform_test, WithoutAUsableFolderTheClaimFallsBackToATemporaryOne)
{
    std::ofstream(root / "file") << "not a folder";
    setenv("XDG_CONFIG_HOME", (root / "file" / "config").c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    auto claim = claim_instance(L"FallbackTest", L"Fallback title", {});
    EXPECT_NE(claim, nullptr);
    EXPECT_TRUE(instance_claimed_elsewhere(L"FallbackTest", L"Fallback title"));
    claim.reset();
    EXPECT_FALSE(instance_claimed_elsewhere(L"FallbackTest", L"Fallback title"));
    use_settings_folders(root);
}

// The SDL window's zoom, at the start and after a change of screen type: the zoom asked for
// while it fits the desktop (with room for the frame), else the largest that fits.
TEST(zoom, TheZoomAskedForHoldsWhileItFitsTheDesktop)
{
    const screen_size small = screen_size_of_type(0), landscape = screen_size_of_type(1),
                      tall = screen_size_of_type(4);
    struct zoom_case {
        int requested;
        screen_size screen;
        int expected;
    };
    const zoom_case cases[] = {
        {0, small, 4},     // 1280 x 1024: (1264 / 176, 960 / 220)
        {2, small, 2},     {4, small, 4},   {5, small, 4},
        {4, landscape, 3}, // 320 x 240 at 4 would be 1280 x 960
        {0, tall, 1},      // 480 x 640 at 2 would be 960 x 1280
        {3, tall, 1},
    };
    for (const zoom_case &c : cases)
        EXPECT_EQ(zoom_for(c.requested, c.screen, 1280, 1024), c.expected)
            << c.requested << " for " << c.screen.width << " x " << c.screen.height;
    EXPECT_EQ(largest_fitting_zoom(tall, 800, 600), 1) << "at least 1, even where none fits";
}

TEST_F(demo_test, FindWindowInTheSameProcessMatchesClassAndTitle)
{
    EXPECT_EQ(FindWindowW(demo::class_name, demo::title), demo::state().main);
    EXPECT_EQ(FindWindowW(L"stonewitdemo", nullptr), demo::state().main);
    EXPECT_EQ(FindWindowW(demo::class_name, L"Another title"), nullptr);
}

} // namespace
} // namespace stonewit::test
