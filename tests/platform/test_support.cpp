/*
 * Gives each platform test a fresh folder and headless screen, and runs the demo on its own thread
 * between a settled start and an awaited close.
 */
#include "test_support.h"

#include "test_folder.h"

namespace stonewit::test {

void platform_test::SetUp()
{
    root = make_test_folder("stonewit-platform");
    use_settings_folders(root);
    platform::headless::start(0);
}

void platform_test::TearDown() { std::filesystem::remove_all(root); }

void demo_test::SetUp()
{
    platform_test::SetUp();
    // Reset before the thread starts, since the demo fills this state in; the idle wait then lets
    // it create its window before main is checked.
    demo::state() = demo::demo_state{};
    thread = CreateThread(nullptr, 0, demo::demo_thread, nullptr, 0, nullptr);
    ASSERT_TRUE(platform::headless::run_until_idle(5000));
    ASSERT_NE(demo::state().main, nullptr);
}

void demo_test::TearDown()
{
    PostMessageW(demo::state().main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    platform_test::TearDown();
}

std::string picture(int x, int y, int width, int height, const std::map<COLORREF, char> &legend)
{
    std::string out;
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            auto it = legend.find(platform::headless::pixel(x + i, y + j));
            out += it == legend.end() ? '?' : it->second;
        }
        out += '\n';
    }
    return out;
}

} // namespace stonewit::test
