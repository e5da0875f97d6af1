// The window from the command line: `stonewit --headless --script FILE` runs it without a
// display, driven by the script, and the options that go with it are checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace stonewit::test {
namespace {

struct run_result {
    int status;
    std::string output;
};

// Runs stonewit with the arguments (and private settings folders); its standard output.
run_result run_stonewit(const std::string &arguments, const std::filesystem::path &folder)
{
    const std::string command = "XDG_CONFIG_HOME=" + (folder / "config").string() +
                                " XDG_RUNTIME_DIR=" + (folder / "runtime").string() + " " +
                                STONEWIT_PATH + " " + arguments + " 2>/dev/null";
    run_result result{-1, {}};
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class command_line : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("stonewit-command-line-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "config");
        std::filesystem::create_directories(folder / "runtime");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(command_line, AScriptPlaysTheWindowWithoutADisplay)
{
    const std::filesystem::path script = folder / "game.txt";
    std::ofstream(script) << "# a move by tap, and the screen\n"
                             "text\n"
                             "tap 18 15\n"
                             "idle\n"
                             "shot "
                          << (folder / "board.png").string() << "\n";
    run_result run = run_stonewit("--headless --script " + script.string() + " --seed 7", folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Welcome to Stonewit!\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "board.png"));
}

TEST_F(command_line, TheStoredLayoutChoosesTheScreenOfTheNextStart)
{
    const std::filesystem::path choose = folder / "choose.txt", look = folder / "look.txt";
    // Edit>Resolution, "320 x 240" (the next button), OK.
    std::ofstream(choose) << "menu 40029\nidle\nkey RIGHT\nidle\nmenu 1\nidle\n";
    std::ofstream(look) << "text\n";
    ASSERT_EQ(run_stonewit("--headless --script " + choose.string(), folder).status, 0);
    run_result run = run_stonewit("--headless --script " + look.string(), folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Welcome to\nStonewit!\n") << "the two-line texts of 320 x 240";
}

TEST_F(command_line, AScriptLineThatCannotBeCarriedOutEndsTheScript)
{
    const std::filesystem::path script = folder / "game.txt";
    std::ofstream(script) << "text\nmenu 12345\ntext\n";
    run_result run = run_stonewit("--headless --script " + script.string(), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "Welcome to Stonewit!\n");
}

TEST_F(command_line, HeadlessNeedsAScriptAndZoomANumber)
{
    EXPECT_EQ(run_stonewit("--headless", folder).status, 64);
    EXPECT_EQ(run_stonewit("--script", folder).status, 64);
    EXPECT_EQ(run_stonewit("--headless --script x --gtp", folder).status, 64);
    EXPECT_EQ(run_stonewit("--zoom 0", folder).status, 64);
    EXPECT_EQ(run_stonewit("--zoom x", folder).status, 64);
    EXPECT_EQ(run_stonewit("--headless --script " + (folder / "missing").string(), folder).status,
              2);
}

} // namespace
} // namespace stonewit::test
