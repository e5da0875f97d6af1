// End to end: stonewit in an SDL2 window under Xvfb, played with xdotool clicks and keys. After
// each step the screen must show what the same game shows on the headless backend: the user's
// stone with the computer's answer (a stone or a pass), then a two-player game from the New
// dialog whose two passes open the Game Over dialog, the marked board and the score.
#include "ui_fixture.h"

#include "child_process.h"
#include "test_folder.h"
#include "text.h"
#include "ui_resources.h"

#include "board/game.h"

#include <chrono>
#include <thread>
#include <vector>

#ifdef STONEWIT_TEST_X11
#include "x11_window.h"
#endif

namespace stonewit::test {
namespace {

using namespace std::chrono_literals;

// The screen of type 0 from the top of the title bar, in client coordinates of the work area.
constexpr int screen_width = 176, screen_height = 220, title_height = 20;
using frame = std::vector<COLORREF>;

frame headless_frame()
{
    frame f;
    for (int y = -title_height; y < screen_height - title_height; y++)
        for (int x = 0; x < screen_width; x++)
            f.push_back(platform::headless::pixel(x, y));
    return f;
}

// Where two frames differ, for the failure message.
std::string differences(const frame &shown, const frame &expected)
{
    if (shown.size() != expected.size())
        return "no screen could be read";
    int count = 0, left = screen_width, top = screen_height, right = -1, bottom = -1;
    for (std::size_t k = 0; k < shown.size(); k++)
        if (shown[k] != expected[k]) {
            int x = int(k) % screen_width, y = int(k) / screen_width - title_height;
            count++;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return std::to_string(count) + " pixels differ, from (" + std::to_string(left) + ", " +
           std::to_string(top) + ") to (" + std::to_string(right) + ", " + std::to_string(bottom) +
           ")";
}

// What a user does: a tap at client coordinates, or a key (its VK code with Ctrl or not, and
// its name for xdotool).
struct action {
    int x, y;
    UINT key = 0;
    bool ctrl = false;
    const char *key_name = nullptr;
};

action key(UINT vk, const char *name, bool ctrl = false) { return {0, 0, vk, ctrl, name}; }

action edit_button()
{
    using platform::text_width;
    int file_width = text_width(L"File") + 16;
    return {file_width + (text_width(L"Edit") + 16) / 2, 190};
}

action pass_item()
{
    // The drop-down stands on the menu bar, one line of the font plus 6 pixels per item and a
    // pixel above and below; Pass is its second item.
    const int item = platform::system_font_metrics().height + 6;
    const int top = 180 - (6 * item + 2);
    return {edit_button().x, top + 1 + item + item / 2};
}

action at_point(int i, int j) { return {ui::pixel_x(i), ui::pixel_y(j)}; }

constexpr action ok_button{6, 190};

// One step of the game: what the user does, and the screen once the game has answered.
struct step {
    std::vector<action> actions;
    frame expected;
    const char *what;
};

class program_under_xvfb : public ui_test {
protected:
    void TearDown() override
    {
        stop(program_pid);
        stop(xvfb);
        ui_test::TearDown();
    }

    void act_headless(const std::vector<action> &actions)
    {
        for (const action &a : actions) {
            if (a.key_name)
                platform::headless::press_key(a.key, a.ctrl);
            else
                platform::headless::tap(a.x, a.y);
            idle();
        }
    }

    // The game on the headless backend: a stone against the computer and its answer; then a
    // new game for two players (the New dialog by keys: Ctrl+N, down to the check box, space,
    // OK), a stone and two passes; OK on the Game Over dialog and Pass to confirm the dead
    // stones. The passes end the game whatever the computer would have answered.
    std::vector<step> reference_game()
    {
        std::vector<step> steps;
        auto add = [&](std::vector<action> actions, const char *what) {
            act_headless(actions);
            steps.push_back({std::move(actions), headless_frame(), what});
        };
        add({at_point(4, 4)}, "the stone and the computer's answer");
        EXPECT_EQ(get_move_number(), 2);
        add({key('N', "ctrl+n", true), key(VK_DOWN, "Down"), key(VK_DOWN, "Down"),
             key(VK_SPACE, "space")},
            "the New dialog without the computer");
        add({ok_button}, "the new game for two players");
        EXPECT_FALSE(ui::vs_computer);
        add({at_point(2, 2)}, "a stone of the new game");
        add({edit_button(), pass_item()}, "a pass");
        add({edit_button(), pass_item()}, "the Game Over dialog after two passes");
        EXPECT_EQ(ui::game_state, ui::MARKING) << "the game did not end";
        add({ok_button}, "the board with the dead stones");
        add({edit_button(), pass_item()}, "the score");
        EXPECT_EQ(ui::status_kind, ui::STATUS_SCORE);
        return steps;
    }

    pid_t xvfb = -1, program_pid = -1;
};

TEST_F(program_under_xvfb, AClickedMoveIsAnsweredAndTwoPassesReachTheScore)
{
#ifndef STONEWIT_TEST_X11
    GTEST_SKIP() << "the X11 client library is not installed";
#else
    if (!platform::sdl_backend_built())
        GTEST_SKIP() << "built without SDL2";
    std::string xvfb_path = find_program("Xvfb"), xdotool = find_program("xdotool");
    if (xvfb_path.empty() || xdotool.empty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";

    start_program();
    const frame welcome = headless_frame();
    const std::vector<step> steps = reference_game();
    ASSERT_FALSE(HasFailure());

    std::string display_name = start_xvfb(xvfb_path, xvfb);
    ASSERT_FALSE(display_name.empty()) << "Xvfb did not start";

    // The program gets settings folders of its own: the reference game holds the others.
    std::filesystem::create_directories(root / "program-config");
    std::filesystem::create_directories(root / "program-runtime");
    std::vector<std::string> env = {"DISPLAY=" + display_name,
                                    "XDG_CONFIG_HOME=" + (root / "program-config").string(),
                                    "XDG_RUNTIME_DIR=" + (root / "program-runtime").string()};
    program_pid = spawn({STONEWIT_PATH, "--seed", "7", "--zoom", "2"}, env);
    ASSERT_GT(program_pid, 0);
    Display *display = XOpenDisplay(display_name.c_str());
    ASSERT_NE(display, nullptr);
    const Window window = wait_for_window(display, "Stonewit", 10000ms);
    ASSERT_NE(window, 0u) << "no window";

    int origin_x = 0, origin_y = 0;
    // The screen as the window shows it, one pixel of each 2 x 2 block.
    auto screen_frame = [&] {
        Window child;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &origin_x,
                              &origin_y, &child);
        frame f;
        XImage *image = XGetImage(display, DefaultRootWindow(display), origin_x, origin_y,
                                  2 * screen_width, 2 * screen_height, AllPlanes, ZPixmap);
        if (!image)
            return f;
        for (int y = 0; y < screen_height; y++)
            for (int x = 0; x < screen_width; x++) {
                unsigned long p = XGetPixel(image, 2 * x + 1, 2 * y + 1);
                f.push_back(RGB(channel(p, image->red_mask), channel(p, image->green_mask),
                                channel(p, image->blue_mask)));
            }
        XDestroyImage(image);
        return f;
    };
    auto act = [&](const action &a) {
        if (a.key_name)
            return run_to_end({xdotool, "key", a.key_name}, env);
        return run_to_end({xdotool, "mousemove", std::to_string(origin_x + 2 * a.x + 1),
                           std::to_string(origin_y + 2 * (a.y + title_height) + 1), "click", "1"},
                          env);
    };

    // The welcome screen first (the program may start slowly while the rest of the suite
    // runs beside it). The pointer then enters the window; the first click may still be lost
    // (it can come before the window has seen the pointer), so it is repeated while the
    // screen stays as it was.
    ASSERT_TRUE(eventually([&] { return screen_frame() == welcome; }, 30000ms))
        << "the welcome screen never showed: " << differences(screen_frame(), welcome);
    run_to_end({xdotool, "mousemove", std::to_string(origin_x + 10), std::to_string(origin_y + 10)},
               env);
    for (int attempt = 0; attempt < 3 && screen_frame() == welcome; attempt++) {
        ASSERT_EQ(act(steps[0].actions[0]), 0);
        eventually([&] { return screen_frame() != welcome; }, 2000ms);
    }
    for (std::size_t k = 0; k < steps.size(); k++) {
        const step &s = steps[k];
        for (std::size_t t = 0; k > 0 && t < s.actions.size(); t++) {
            ASSERT_EQ(act(s.actions[t]), 0);
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(eventually([&] { return screen_frame() == s.expected; }, 30000ms))
            << "the screen never showed " << s.what << ": "
            << differences(screen_frame(), s.expected);
    }
    XCloseDisplay(display);
#endif
}

// On the 800 x 600 desktop of the test's X server a zoom of 8 makes a window of 1408 x 1760:
// it is refused with a message instead of opening a window off the desktop.
TEST(zoom_under_xvfb, AZoomTooLargeForTheDesktopIsRefused)
{
    if (!platform::sdl_backend_built())
        GTEST_SKIP() << "built without SDL2";
    std::string xvfb_path = find_program("Xvfb");
    if (xvfb_path.empty())
        GTEST_SKIP() << "Xvfb is not installed";
    pid_t xvfb = -1;
    std::string display_name = start_xvfb(xvfb_path, xvfb);
    ASSERT_FALSE(display_name.empty()) << "Xvfb did not start";
    const std::filesystem::path folder = make_test_folder("stonewit-zoom");
    // SDL's start leaves an allocation of the system's D-Bus library behind, which the leak
    // checker of the sanitizer build would turn into exit status 1.
    command_result run = run_command("ASAN_OPTIONS=detect_leaks=0 DISPLAY=" + display_name +
                                     " XDG_CONFIG_HOME=" + (folder / "config").string() +
                                     " XDG_RUNTIME_DIR=" + (folder / "runtime").string() + " " +
                                     STONEWIT_PATH + " --zoom 8 2>&1 </dev/null");
    stop(xvfb);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.status, 64);
    EXPECT_NE(run.output.find("--zoom 8 makes a window larger than the desktop; at most 2 fits"),
              std::string::npos)
        << run.output;
}

} // namespace
} // namespace stonewit::test
