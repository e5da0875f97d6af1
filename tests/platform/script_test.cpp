// The headless script driver, run on the demo.
#include "test_support.h"

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

namespace stonewit::test {
namespace {

using namespace platform;

class script_test : public platform_test {
protected:
    void SetUp() override
    {
        platform_test::SetUp();
        demo::state() = demo::demo_state{};
        set_status_text_source([] {
            return L"taps:" + std::to_wstring(demo::state().taps.size()) + L"\n\rtoggles:" +
                   std::to_wstring(demo::state().toggles);
        });
    }
    void TearDown() override
    {
        set_status_text_source(nullptr);
        platform_test::TearDown();
    }
    int run(const std::string &script)
    {
        std::filesystem::path path = root / "script.txt";
        std::ofstream(path) << script;
        return run_headless_script(path.string(), launch_options{}, demo::demo_main);
    }
};

std::vector<unsigned char> read_file(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
}

// The RGB of a pixel of a PNG file made of stored deflate blocks, as this platform writes it.
unsigned stored_png_pixel(const std::vector<unsigned char> &png, int x, int y)
{
    auto be32 = [&png](std::size_t at) {
        return unsigned(png[at]) << 24 | unsigned(png[at + 1]) << 16 | unsigned(png[at + 2]) << 8 |
               unsigned(png[at + 3]);
    };
    unsigned width = be32(16);
    std::vector<unsigned char> raw;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        std::size_t length = be32(at);
        if (std::string(png.begin() + long(at) + 4, png.begin() + long(at) + 8) == "IDAT") {
            std::size_t k = at + 8 + 2; // after the zlib header
            for (bool last = false; !last;) {
                last = png[k] & 1;
                std::size_t n = png[k + 1] | png[k + 2] << 8;
                raw.insert(raw.end(), png.begin() + long(k) + 5, png.begin() + long(k + 5 + n));
                k += 5 + n;
            }
        }
        at += 12 + length;
    }
    std::size_t p = std::size_t(y) * (width * 3 + 1) + 1 + std::size_t(x) * 3;
    return unsigned(raw[p]) << 16 | unsigned(raw[p + 1]) << 8 | raw[p + 2];
}

TEST_F(script_test, AScriptTapsChoosesMenusWritesAShotAndPrintsTheStatusText)
{
    std::filesystem::path shot = root / "screen.png";
    ::testing::internal::CaptureStdout();
    int status = run("# the demo\n"
                     "tap 100 80\n"
                     "\n"
                     "menu 40001\n"
                     "idle\n"
                     "shot " +
                     shot.string() +
                     "\n"
                     "text\n");
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "taps:1\ntoggles:1\n");
    std::vector<unsigned char> png = read_file(shot);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(png[19], 176); // width
    EXPECT_EQ(png[23], 220); // height
    // The tap's red mark, 20 rows down for the title bar; the blue box beside it.
    EXPECT_EQ(stored_png_pixel(png, 100, 100), 0xff0000u);
    EXPECT_EQ(stored_png_pixel(png, 20, 40), 0x0000ffu);
}

TEST_F(script_test, AScriptStopsAtTheFirstLineItCannotCarryOut)
{
    ::testing::internal::CaptureStderr();
    int status = run("tap 10 10\ntap 10\ntap 20 20\n");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("script.txt:2: tap needs two numbers"), std::string::npos) << err;
    EXPECT_EQ(demo::state().taps.size(), 1u);
}

TEST_F(script_test, AGrayedMenuCommandIsAnError)
{
    ::testing::internal::CaptureStderr();
    int status = run("menu 12345\n");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find(":1: menu command 12345"), std::string::npos) << err;
}

// Exit while a thread of the program computes on (as in a long computer turn): the script ends
// with the program instead of waiting for that thread. A watchdog stops the thread after 30 s,
// so that a script that waits for it still ends, and the test fails.
TEST_F(script_test, AScriptEndsWithTheProgramWhileAThreadStillComputes)
{
    std::promise<void> script_ended;
    std::atomic<bool> watchdog_fired{false};
    std::thread watchdog([&, ended = script_ended.get_future()] {
        if (ended.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
            watchdog_fired = true;
            demo::working = false;
        }
    });
    int status = run("menu " + std::to_string(demo::ID_WORK) + "\nmenu " +
                     std::to_string(demo::ID_EXIT) + "\nidle\ntap 5 5\n");
    script_ended.set_value();
    watchdog.join();
    demo::working = false;
    EXPECT_FALSE(watchdog_fired) << "the script waited for the computing thread";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(demo::state().taps.empty()) << "no line runs once the program has ended";
}

// The program paints its status text on its window thread: `text` formats it there too.
TEST_F(script_test, TheTextIsFormattedOnTheWindowsThread)
{
    std::thread::id formatted_on;
    set_status_text_source([&formatted_on] {
        formatted_on = std::this_thread::get_id();
        return std::wstring(L"status");
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("text\n"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status\n");
    EXPECT_EQ(formatted_on, demo::state().window_thread);
}

TEST_F(script_test, AMissingScriptIsReported)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run_headless_script((root / "none.txt").string(), launch_options{}, demo::demo_main),
              2);
    ::testing::internal::GetCapturedStderr();
}

} // namespace
} // namespace stonewit::test
