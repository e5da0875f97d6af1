// The terminal game played by the real `stonewit --text` through a pipe:
// a scripted session goes in, the whole transcript comes out.
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct session_result {
    std::string output;
    int status;
};

session_result play_session(const std::string &input, const char *arguments = "--text")
{
    // Tests run in parallel: each has its own input file.
    const std::string input_path = ::testing::TempDir() + "stonewit_text_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream(input_path) << input;
    const std::string command =
        std::string("'") + STONEWIT_BINARY + "' " + arguments + " < '" + input_path + "'";
    session_result result{"", -1};
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::remove(input_path.c_str());
    return result;
}

// The output from the text `from` up to the next prompt.
std::string part(const std::string &output, const std::string &from)
{
    std::size_t start = output.find(from);
    if (start == std::string::npos)
        return "(no \"" + from + "\" in the output)";
    std::size_t end = output.find("\n> ", start);
    return output.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

TEST(TextGame, AScriptedSessionThroughAPipe)
{
    session_result game = play_session("new 9\n"
                                       "e5\n"
                                       "E5\n"
                                       "J10\n"
                                       "d4\n"
                                       "undo\n"
                                       "pass\n"
                                       "d4\n"
                                       "help\n"
                                       "quit\n"
                                       "e6\n");
    EXPECT_EQ(game.status, 0);
    EXPECT_EQ(game.output.substr(0, game.output.find('\n')),
              "Stonewit " STONEWIT_VERSION ". You play Black (X), the computer plays White (O).");
    EXPECT_EQ(part(game.output, "You play D4."), "You play D4.\n"
                                                 "The computer passes.\n"
                                                 "\n"
                                                 "   A B C D E F G H J\n"
                                                 " 9 . . . . . . . . . 9\n"
                                                 " 8 . . . . . . . . . 8\n"
                                                 " 7 . . . . . . . . . 7\n"
                                                 " 6 . . . . . . . . . 6\n"
                                                 " 5 . . . . X . . . . 5\n"
                                                 " 4 . . . X . . . . . 4\n"
                                                 " 3 . . . . . . . . . 3\n"
                                                 " 2 . . . . . . . . . 2\n"
                                                 " 1 . . . . . . . . . 1\n"
                                                 "   A B C D E F G H J\n"
                                                 "Captures: Black 0, White 0\n"
                                                 "Last move: White passed\n"
                                                 "Black to play.\n");
    EXPECT_NE(game.output.find("> You cannot play at E5"), std::string::npos);
    EXPECT_NE(game.output.find("> Unknown command. Type help for the commands.\n"),
              std::string::npos)
        << "J10 is off a 9 x 9 board";
    EXPECT_NE(game.output.find("> Took back your last move.\n"), std::string::npos);
    EXPECT_NE(game.output.find("Last move: Black passed\n"
                               "Both sides passed: the game is over."),
              std::string::npos);
    EXPECT_NE(game.output.find("> The game is over. Type new, undo or quit.\n"), std::string::npos);
    EXPECT_NE(game.output.find("  undo "), std::string::npos) << "the help text";
    EXPECT_EQ(game.output.substr(game.output.size() - 11), "> Goodbye.\n")
        << "nothing is read after quit";
}

TEST(TextGame, AHandicapGameStartsWithTheComputersMove)
{
    session_result game = play_session("new 9 2\nnew 5 2\nnew 22\nnew x\n");
    EXPECT_EQ(game.status, 0);
    EXPECT_NE(game.output.find("New game on 9 x 9, komi 0.5, handicap 2.\n"
                               "The computer passes.\n"),
              std::string::npos);
    EXPECT_NE(game.output.find(" 7 . . . . . . X . . 7\n"), std::string::npos);
    EXPECT_NE(game.output.find("> A board of this size takes no handicap.\n"), std::string::npos);
    EXPECT_NE(game.output.find("> The board size must be 3 to 21.\n"), std::string::npos);
    EXPECT_NE(game.output.find("> Type new, new SIZE or new SIZE HANDICAP"), std::string::npos);
}

TEST(TextGame, EndsCleanlyAtTheEndOfTheInputAndIsTheDefaultMode)
{
    session_result game = play_session("d4", "");
    EXPECT_EQ(game.status, 0);
    EXPECT_NE(game.output.find("You play D4."), std::string::npos);
    EXPECT_EQ(game.output.substr(game.output.size() - 3), "> \n");
}

} // namespace
