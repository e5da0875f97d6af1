// Runs every GTP script in tests/fixtures/gtp through the GTP engine and
// compares the answers. A script holds commands ("> " and the line to send,
// sent as it stands) each followed by the answer expected, without its
// closing empty line; a command GTP ignores is followed by no answer. Lines
// starting with '#' are notes. In commands, $FIXTURES names the fixture
// folder and $TMP a fresh folder for files the script writes.
#include "board/game.h"
#include "gtp/gtp_engine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

namespace fs = std::filesystem;

struct script_step {
    int line;
    std::string command;
    std::string expected;
};

std::vector<script_step> read_script(const fs::path &path)
{
    std::vector<script_step> steps;
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); line++) {
        if (text.rfind("> ", 0) == 0 || text == ">") {
            steps.push_back({line, text.size() > 2 ? text.substr(2) : "", ""});
        } else if (!text.empty() && text[0] != '#') {
            if (steps.empty())
                ADD_FAILURE() << path << ":" << line << ": an answer before any command";
            else
                steps.back().expected += (steps.back().expected.empty() ? "" : "\n") + text;
        }
    }
    return steps;
}

void replace_all(std::string &text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The answer without its closing empty line and without blanks at line ends.
std::string tidy(const std::string &answer)
{
    std::string out;
    for (char c : answer) {
        if (c == '\n')
            while (!out.empty() && out.back() == ' ')
                out.pop_back();
        out += c;
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

std::vector<std::string> script_names()
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(STONEWIT_GTP_FIXTURES))
        if (entry.path().extension() == ".gtp")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GtpScript : public ::testing::TestWithParam<std::string> {};

TEST_P(GtpScript, AnswersAsExpected)
{
    const fs::path script = fs::path(STONEWIT_GTP_FIXTURES) / (GetParam() + ".gtp");
    const fs::path tmp = fs::path(::testing::TempDir()) / ("stonewit_gtp_" + GetParam());
    fs::remove_all(tmp);
    fs::create_directories(tmp);

    std::vector<script_step> steps = read_script(script);
    ASSERT_FALSE(steps.empty()) << script << " holds no commands";
    // The engine starts from the game parameters in force, as the program
    // does at start-up: not from those an earlier script left behind.
    reset_game_info();
    gtp_engine engine;
    for (const script_step &step : steps) {
        std::string command = step.command;
        replace_all(command, "$FIXTURES", STONEWIT_GTP_FIXTURES);
        replace_all(command, "$TMP", tmp.string());
        EXPECT_EQ(tidy(engine.execute(command)), step.expected)
            << script.filename().string() << ":" << step.line << ": " << step.command;
    }
    fs::remove_all(tmp);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GtpScript, ::testing::ValuesIn(script_names()),
                         [](const auto &script) { return script.param; });

} // namespace
} // namespace stonewit
