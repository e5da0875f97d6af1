// Live thinking: genmove writes its candidates as gogui-gfx: blocks on stderr
// only when asked to (--live-gfx or stonewit-live-gfx on); stdout carries
// nothing but the GTP answers.
#include "child_process.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

// Black's stone E5 is in atari: White's genmove has candidates to show. The seed is fixed, so
// that both runs of a test choose the same move among equal candidates.
const std::string game =
    "stonewit-seed 1\\nboardsize 9\\nplay b E5\\nplay w D5\\nplay w F5\\nplay w E6\\n";

// The program's stdout (`stream` 1) or stderr (2) for the commands.
std::string stream_of(const std::string &options, const std::string &commands, int stream)
{
    const std::string redirect = stream == 1 ? " 2>/dev/null" : " 2>&1 >/dev/null";
    const test::command_result result = test::run_command(
        "printf '" + commands + "' | " + STONEWIT_BINARY " --gtp " + options + redirect);
    EXPECT_EQ(result.status, 0) << commands;
    return result.output;
}

int count_of(const std::string &text, const std::string &word)
{
    int n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        n++;
    return n;
}

TEST(LiveGfx, IsOffUnlessAsked)
{
    const std::string commands = game + "genmove w\\nstonewit-live-gfx\\n";
    EXPECT_EQ(stream_of("", commands, 2).find("gogui-gfx:"), std::string::npos);
    EXPECT_NE(stream_of("", commands, 1).find("\n= off\n"), std::string::npos);
}

TEST(LiveGfx, WritesOneBlockAStepOnStderrOnly)
{
    for (const std::string &asked : {std::string("--live-gfx"), std::string()}) {
        const std::string commands =
            (asked.empty() ? "stonewit-live-gfx on\\n" : "") + game + "genmove w\\n";
        const std::string errors = stream_of(asked, commands, 2);
        // The six steps that always run, each a block ending in an empty line,
        // the last with White's chosen move marked.
        EXPECT_EQ(count_of(errors, "gogui-gfx:\n"), 6) << errors;
        EXPECT_EQ(count_of(errors, "\n\n"), 6) << errors;
        const std::string output = stream_of(asked, commands, 1);
        EXPECT_EQ(output.find("gogui"), std::string::npos) << output;
        const auto answer = output.rfind("\n= ");
        ASSERT_NE(answer, std::string::npos) << output;
        const std::string move =
            output.substr(answer + 3, output.find('\n', answer + 3) - answer - 3);
        EXPECT_NE(errors.find("MARK " + move + "\n"), std::string::npos) << move << "\n" << errors;
    }
}

} // namespace
} // namespace stonewit
