// The window from the command line: `stonewit --headless --script FILE` runs it without a
// display, driven by the script, and the options that go with it are checked.
#include "child_process.h"
#include "instance.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace stonewit::test {
namespace {

// Runs stonewit with the arguments (and private settings folders); its standard output.
command_result run_stonewit(const std::string &arguments, const std::filesystem::path &folder)
{
    return run_command("XDG_CONFIG_HOME=" + (folder / "config").string() +
                       " XDG_RUNTIME_DIR=" + (folder / "runtime").string() + " " + STONEWIT_PATH +
                       " " + arguments + " 2>/dev/null");
}

class command_line : public ::testing::Test {
protected:
    void SetUp() override { folder = make_test_folder("stonewit-command-line"); }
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
    command_result run =
        run_stonewit("--headless --script " + script.string() + " --seed 7", folder);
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
    command_result run = run_stonewit("--headless --script " + look.string(), folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Welcome to\nStonewit!\n") << "the two-line texts of 320 x 240";
}

TEST_F(command_line, AScriptLineThatCannotBeCarriedOutEndsTheScript)
{
    const std::filesystem::path script = folder / "game.txt";
    std::ofstream(script) << "text\nmenu 12345\ntext\n";
    command_result run = run_stonewit("--headless --script " + script.string(), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "Welcome to Stonewit!\n");
}

// The user's window is open (its claim held here, where the program would hold it): a script
// still runs a program of its own.
TEST_F(command_line, AScriptRunsItsOwnProgramWhileTheWindowIsOpen)
{
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    auto claim = platform::claim_instance(L"Stonewit", L"Stonewit", {});
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_RUNTIME_DIR");
    ASSERT_NE(claim, nullptr);
    const std::filesystem::path script = folder / "game.txt";
    std::ofstream(script) << "text\n";
    command_result run = run_stonewit("--headless --script " + script.string(), folder);
    EXPECT_EQ(run.status, 0);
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
