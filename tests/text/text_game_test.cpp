// The terminal game played by the real `stonewit --text` through a pipe:
// a scripted session goes in, the whole transcript comes out.
#include "child_process.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using stonewit::test::command_result;
using stonewit::test::run_command;

// Writes the input to a file and lets the shell redirect it into the program, so the session ends
// at the end of the file even without a quit. The single quotes keep each path one shell word.
command_result play_session(const std::string &input, const char *arguments = "--text")
{
    // Tests run in parallel: each has its own input file.
    const std::string input_path = ::testing::TempDir() + "stonewit_text_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The unnamed stream closes at the end of this statement, so the whole input is on disk before
    // the program reads it.
    std::ofstream(input_path) << input;
    command_result result = run_command(std::string("'") + STONEWIT_BINARY + "' " + arguments +
                                        " < '" + input_path + "'");
    std::remove(input_path.c_str());
    return result;
}

// The output from the text `from` up to the next prompt.
std::string part(const std::string &output, const std::string &from)
{
    // A missing text gives a message instead of an empty string, so the failed comparison in the
    // caller shows what was looked for.
    std::size_t start = output.find(from);
    if (start == std::string::npos)
        return "(no \"" + from + "\" in the output)";
    std::size_t end = output.find("\n> ", start);
    // The + 1 keeps the newline before the prompt but not the prompt; without a later prompt the
    // rest of the output is returned.
    return output.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// The second E5 meets a stone already there, J10 is off the board, and e6 comes after quit and
// must have no effect.
TEST(TextGame, AScriptedSessionThroughAPipe)
{
    command_result game = play_session("new 9\n"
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
    // The computer's answer depends on the engine; the transcript's form does not.
    const std::string answer = part(game.output, "You play D4.");
    // 13 characters for the first line with its newline and 19 for "The computer plays " make 32;
    // the move itself is left open.
    EXPECT_EQ(answer.substr(0, 32), "You play D4.\nThe computer plays ") << answer;
    // The column letters skip I, so J heads the ninth column.
    EXPECT_NE(answer.find("\n   A B C D E F G H J\n 9 "), std::string::npos) << answer;
    EXPECT_NE(answer.find("Captures: Black 0, White 0\nLast move: White "), std::string::npos)
        << answer;
    // The last 15 characters are the text and its newline, which part keeps.
    EXPECT_EQ(answer.substr(answer.size() - 15), "Black to play.\n") << answer;
    // Piped input is not echoed, so a reply follows the prompt "> " directly.
    EXPECT_NE(game.output.find("> You cannot play at E5"), std::string::npos);
    EXPECT_NE(game.output.find("> Unknown command. Type help for the commands.\n"),
              std::string::npos)
        << "J10 is off a 9 x 9 board";
    EXPECT_NE(game.output.find("> Took back your last move.\n"), std::string::npos);
    EXPECT_NE(game.output.find("> You pass.\nThe computer plays "), std::string::npos);
    EXPECT_NE(game.output.find("  undo "), std::string::npos) << "the help text";
    EXPECT_EQ(game.output.substr(game.output.size() - 11), "> Goodbye.\n")
        << "nothing is read after quit";
}

// Six passes leave room for the computer to play some stones before it passes too; the final d4
// then comes after the end of the game.
TEST(TextGame, TwoPassesInARowEndTheGame)
{
    // On 3 x 3 the computer fills the lower right and then has nothing left.
    command_result game = play_session("new 3\npass\npass\npass\npass\npass\npass\nd4\n");
    EXPECT_EQ(game.status, 0);
    EXPECT_NE(game.output.find("> You pass.\nThe computer passes.\n"), std::string::npos);
    EXPECT_NE(game.output.find("Last move: White passed\n"
                               "Both sides passed: the game is over."),
              std::string::npos);
    EXPECT_NE(game.output.find("> The game is over. Type new, undo or quit.\n"), std::string::npos);
    const std::string score =
        part(game.output, "Score, with the stones the computer judges dead taken off: Black ");
    EXPECT_NE(score.find(", White "), std::string::npos) << score;
    // The result depends on the engine's play, so a win for either side or a tie will do.
    EXPECT_TRUE(score.find(" wins by ") != std::string::npos ||
                score.find(": a tie.") != std::string::npos)
        << score;
}

TEST(TextGame, AHandicapGameStartsWithTheComputersMove)
{
    command_result game = play_session("new 9 2\nnew 5 2\nnew 22\nnew x\n");
    EXPECT_EQ(game.status, 0);
    EXPECT_NE(game.output.find("New game on 9 x 9, komi 0.5, handicap 2.\n"
                               "The computer plays "),
              std::string::npos);
    // The inner search finds the announcement and the outer one starts there, so a row 7 printed
    // earlier cannot match.
    const std::size_t row7 =
        game.output.find("\n 7 ", game.output.find("New game on 9 x 9, komi 0.5, handicap 2."));
    // Must stop the test here: npos + 16 would wrap round to 15 and read an unrelated character.
    ASSERT_NE(row7, std::string::npos);
    // The match "\n 7 " takes 4 characters and each column 2, so G, column 6 from 0, is at 4 + 12
    // = 16.
    EXPECT_EQ(game.output.substr(row7 + 16, 1), "X") << "the handicap stone on G7";
    EXPECT_NE(game.output.find("> A board of this size takes no handicap.\n"), std::string::npos);
    EXPECT_NE(game.output.find("> The board size must be 3 to 21.\n"), std::string::npos);
    EXPECT_NE(game.output.find("> Type new, new SIZE or new SIZE HANDICAP"), std::string::npos);
}

// The line has 6 + 70000 + 1 = 70007 characters, and its last digit, the 4, is what a cut would
// lose.
TEST(TextGame, ALineTooLongIsRefusedNotCut)
{
    // Cut at its limit, the line would read "new 9 000...0" and start a game.
    command_result game = play_session("new 9 " + std::string(70000, '0') + "4\nquit\n");
    EXPECT_EQ(game.status, 0);
    EXPECT_NE(game.output.find("> That line is too long (at most 65536 characters). Nothing was "
                               "done.\n"),
              std::string::npos)
        << game.output.substr(game.output.size() - 200);
    EXPECT_EQ(game.output.find("New game on 9 x 9"), std::string::npos);
}

TEST(TextGame, EndsCleanlyAtTheEndOfTheInputAndIsTheDefaultMode)
{
    // The input has neither a newline nor a quit, and the empty arguments leave the mode to the
    // program.
    command_result game = play_session("d4", "");
    EXPECT_EQ(game.status, 0);
    EXPECT_NE(game.output.find("You play D4."), std::string::npos);
    EXPECT_EQ(game.output.substr(game.output.size() - 3), "> \n");
}

} // namespace
