// The GTP engine in-process: what it does with awkward input lines, the
// command loop, and the effects of the engine's own commands.
#include "gtp/gtp_commands.h"
#include "gtp/gtp_engine.h"

#include "board/board.h"
#include "board/game.h"
#include "board/random.h"
#include "reading/depth_limits.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace stonewit {
namespace {

// The answer is the complete text, with its closing empty line, or empty where the line must get
// no reply at all.
struct raw_line_case {
    const char *what;
    std::string line;
    std::string answer;
};

// Shown by the test names.
void PrintTo(const raw_line_case &c, std::ostream *out) { *out << c.what; }

class RawLine : public ::testing::TestWithParam<raw_line_case> {};

TEST_P(RawLine, IsAnsweredAsGtpAsks)
{
    gtp_engine engine;
    EXPECT_EQ(engine.execute(GetParam().line), GetParam().answer);
}

// 102400 characters. As a word of a command it is refused, but behind a '#' it is accepted, as is
// a run of blanks of the same length: what counts is the line left after comments and blanks are
// dealt with, not its raw size.
const std::string long_word(100 * 1024, 'a');

// Some literals are split because a hex escape takes in every hex digit that follows: "\x7fe"
// would be one escape, not the byte 7f and the letter e.
INSTANTIATE_TEST_SUITE_P(
    Gtp, RawLine,
    ::testing::Values(raw_line_case{"carriage return", "name\r", "= Stonewit\n\n"},
                      raw_line_case{"tabs and blanks", "\t 3\tname \t", "=3 Stonewit\n\n"},
                      raw_line_case{"control characters",
                                    "na\x01m\x7f"
                                    "e",
                                    "= Stonewit\n\n"},
                      raw_line_case{"blank", "  \t\r", ""},
                      raw_line_case{"comment only", "# play b D4", ""},
                      raw_line_case{"garbage bytes", "\xff\xfe\x80 \xc3", "? unknown command\n\n"},
                      raw_line_case{"garbage after an id", "12 \xff", "?12 unknown command\n\n"},
                      raw_line_case{"garbage vertex",
                                    "play b \xc4\x84"
                                    "4",
                                    "? syntax error\n\n"},
                      raw_line_case{"a 100 KiB word", long_word, "? line too long\n\n"},
                      raw_line_case{"a 100 KiB line with an id", "5 play b " + long_word,
                                    "?5 line too long\n\n"},
                      raw_line_case{"a 100 KiB comment", "name #" + long_word, "= Stonewit\n\n"},
                      raw_line_case{"a 100 KiB blank run", std::string(100 * 1024, ' ') + "name",
                                    "= Stonewit\n\n"},
                      raw_line_case{"a huge id", "123456789012345678901234567890 name",
                                    "=123456789012345678901234567890 Stonewit\n\n"},
                      raw_line_case{"a signed id is no id", "-1 name", "? unknown command\n\n"}),
    [](const auto &raw) {
        // GoogleTest accepts only letters, digits and underscores here, and names must differ
        // within the suite, so two descriptions must not become equal once their blanks are
        // replaced.
        std::string name;
        // The cast matters because isalnum is undefined for negative values other than EOF.
        for (char c : std::string(raw.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(GtpEngine, GarbageLeavesTheGameAsItWas)
{
    gtp_engine engine;
    engine.execute("boardsize 9");
    engine.execute("play b E5");
    const std::string before = engine.execute("showboard");
    // Each line fails for its own reason: a bad vertex, a size out of range, an occupied point, an
    // overlong line, a file that can't be opened and a komi that is no number.
    for (const std::string &line :
         {std::string("play b \xff"), std::string("boardsize 1000"), std::string("play w E5"),
          "play w " + long_word, std::string("loadsgf /nonexistent/x.sgf"), std::string("komi x")})
        EXPECT_EQ(engine.execute(line)[0], '?') << line;
    EXPECT_EQ(engine.execute("showboard"), before);
    // E5 is the only move on record, so one undo succeeds and the next fails; a refused line that
    // had still been recorded would show here.
    EXPECT_EQ(engine.execute("undo"), "= \n\n");
    EXPECT_EQ(engine.execute("undo"), "? cannot undo\n\n");
}

TEST(GtpEngine, RunAnswersEachLineUntilQuit)
{
    // Mixes both line endings with an empty line and a note, neither of which is answered. The
    // name after quit must stay unanswered too.
    std::istringstream in("1 name\r\n\n# note\n2 boardsize 99\r\n3 quit\nname\n");
    std::ostringstream out;
    gtp_engine engine;
    engine.run(in, out);
    EXPECT_EQ(out.str(), "=1 Stonewit\n\n?2 unacceptable size\n\n=3 \n\n");
    EXPECT_TRUE(engine.quit_requested());
}

TEST(GtpEngine, RunEndsAtTheEndOfTheInputAndTakesALastLineWithoutLineFeed)
{
    // The overlong line gets one error, and reading resumes at the line after it: the last answer,
    // 2, belongs to protocol_version.
    std::istringstream in("version\n" + std::string(200 * 1024, 'x') + "\nprotocol_version");
    std::ostringstream out;
    gtp_engine engine;
    engine.run(in, out);
    EXPECT_EQ(out.str(), "= 1.0\n\n? line too long\n\n= 2\n\n");
    EXPECT_FALSE(engine.quit_requested());
}

TEST(GtpEngine, EveryCommandOfTheTableIsKnownAndListed)
{
    // Dropping "= " and putting a line feed in front encloses the first name like the others, so a
    // name that is only part of a longer one does not match.
    gtp_engine engine;
    // One name a line after "= ": find each as a whole line.
    std::string listed = "\n" + engine.execute("list_commands").substr(2);
    for (const gtp_command &command : gtp_commands()) {
        std::string name(command.name);
        EXPECT_EQ(engine.execute("known_command " + name), "= true\n\n") << name;
        EXPECT_NE(listed.find("\n" + name + "\n"), std::string::npos) << name;
    }
}

TEST(GtpEngine, PrintsgfReportsAFailedWriteAsWellAsAFailedOpen)
{
    // Opening /dev/full works, but writing to it fails for lack of space, so the error appears
    // only if the result of writing is checked. Systems without the device skip the test.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full here";
    gtp_engine engine;
    EXPECT_EQ(engine.execute("printsgf /dev/full"),
              "? cannot write file: No space left on device\n\n");
}

TEST(GtpEngine, DepthsChangeTheWorkingLimitsAtOnceAndForLaterGames)
{
    gtp_engine engine;
    // The numbers are depth, backfill, fourlib and ko, in that order. The limits are globals, read
    // here directly to show that the command changes them without waiting for a new game.
    engine.execute("stonewit-depths 8 5 3 2");
    EXPECT_EQ(depth_limit, 8);
    EXPECT_EQ(backfill_limit, 5);
    EXPECT_EQ(fourlib_limit, 3);
    EXPECT_EQ(ko_limit, 2);
    engine.execute("clear_board");
    EXPECT_EQ(depth_limit, 8);
    EXPECT_EQ(ko_limit, 2);
    // The limits outlive this engine, so the test ends by setting 12 7 4 6, the values the next
    // test also works from.
    engine.execute("stonewit-depths 12 7 4 6");
    EXPECT_EQ(depth_limit, 12);
}

struct depths_case {
    const char *depths;
    const char *answer;
};

// Each limit takes 0 to its bound; any other number is refused whole, and the
// settings stay as they were.
TEST(GtpEngine, DepthsOutsideTheirBoundsAreRefused)
{
    gtp_engine engine;
    engine.execute("stonewit-depths 12 7 4 6");
    // The first two rows are the upper and lower bounds. 2147483648 is one past the largest 32-bit
    // int, 4294967295 would wrap to -1, and the twenty nines exceed 64 bits: all must get the
    // range message, not a wrapped value or a syntax error.
    const depths_case cases[] = {
        {"20 14 8 12", "= 20 14 8 12\n\n"},
        {"0 0 0 0", "= 0 0 0 0\n\n"},
        {"21 7 4 6", "? depth must be 0 to 20\n\n"},
        {"12 15 4 6", "? backfill must be 0 to 14\n\n"},
        {"12 7 9 6", "? fourlib must be 0 to 8\n\n"},
        {"12 7 4 13", "? ko must be 0 to 12\n\n"},
        {"-1 7 4 6", "? depth must be 0 to 20\n\n"},
        {"2147483648 7 4 6", "? depth must be 0 to 20\n\n"},
        {"12 4294967295 4 6", "? backfill must be 0 to 14\n\n"},
        {"12 7 4 99999999999999999999", "? ko must be 0 to 12\n\n"},
        {"12 7 4 six", "? syntax error\n\n"},
    };
    for (const depths_case &c : cases) {
        // Sets the known values again before each row, since an accepted row such as 0 0 0 0 would
        // otherwise still be in force when a later refusal is checked.
        engine.execute("stonewit-depths 12 7 4 6");
        EXPECT_EQ(engine.execute(std::string("stonewit-depths ") + c.depths), c.answer) << c.depths;
        // After a refusal, both the settings the command reports and the working limits must be
        // unchanged, including those whose own numbers were valid.
        if (c.answer[0] == '?') {
            EXPECT_EQ(engine.execute("stonewit-depths"), "= 12 7 4 6\n\n") << c.depths;
            EXPECT_EQ(depth_limit, 12) << c.depths;
            EXPECT_EQ(ko_limit, 6) << c.depths;
        }
    }
    engine.execute("stonewit-depths 12 7 4 6");
}

TEST(GtpEngine, AFixedSeedMakesEveryNewGameStartTheSame)
{
    gtp_engine engine;
    engine.execute("stonewit-seed 77");
    engine.execute("clear_board");
    // Both values are taken right after a new game starts. The move and the draw in between must
    // not matter: boardsize starts another game, which has to begin from the same seed and so give
    // the same key and the same first number.
    const unsigned first_key = white_stone_keys[3][3];
    const int first_random = engine_random();
    engine.execute("play b D4");
    engine.execute("boardsize 19");
    EXPECT_EQ(white_stone_keys[3][3], first_key);
    EXPECT_EQ(engine_random(), first_random);
    // The fixed seed is global and would otherwise carry over into later tests.
    fix_random_seed(false, 0);
}

// White's E4 has two liberties, so asking whether it can be captured reads.
//
//      C D E F G
//    5 . . . . .
//    4 . X O X .
//    3 . . . . .
TEST(GtpEngine, NodesCountsTheReadingOfTheLastCommandThatRead)
{
    gtp_engine engine;
    engine.execute("boardsize 9");
    EXPECT_EQ(engine.execute("stonewit-nodes"), "= 0\n\n");
    engine.execute("play b D4");
    engine.execute("play w E4");
    engine.execute("play b F4");
    engine.execute("stonewit-attack E4");
    // Copied at once, because the genmove below changes the global count.
    const int attack_nodes = node_count;
    EXPECT_GT(attack_nodes, 0);
    EXPECT_EQ(engine.execute("stonewit-nodes"), "= " + std::to_string(attack_nodes) + "\n\n")
        << "the question asked alone";
    engine.execute("name");
    EXPECT_EQ(engine.execute("stonewit-nodes"), "= " + std::to_string(attack_nodes) + "\n\n")
        << "a command that reads nothing leaves the count";

    engine.execute("genmove w");
    const int genmove_nodes = node_count;
    EXPECT_GT(genmove_nodes, 0) << "the worm analysis reads every string";
    EXPECT_EQ(engine.execute("stonewit-nodes"), "= " + std::to_string(genmove_nodes) + "\n\n");
}

// The two handicap stones are not counted as moves, so the three moves after them give move number
// 3. The first undo returns White's generated move and hence the turn to White; two more reach the
// start, where White, not Black, is to move.
TEST(GtpEngine, UndoGivesTheMoveBackToTheColourThatPlayedIt)
{
    gtp_engine engine;
    engine.execute("boardsize 9");
    engine.execute("fixed_handicap 2");
    EXPECT_EQ(get_to_move(), WHITE);
    engine.execute("play w E5");
    engine.execute("play b D4");
    engine.execute("genmove w");
    EXPECT_EQ(get_to_move(), BLACK);
    EXPECT_EQ(get_move_number(), 3);
    engine.execute("undo");
    EXPECT_EQ(get_to_move(), WHITE);
    engine.execute("undo");
    engine.execute("undo");
    EXPECT_EQ(get_to_move(), WHITE) << "White moves first in a handicap game";
    EXPECT_EQ(get_move_number(), 0);
}

// Ten pairs of moves taken back to the empty board: the opening generator
// judges the board as a new game's, so the first move is no pass. (With this
// seed the 9 x 9 game takes all four corners in its first ten pairs.)
TEST(GtpEngine, GenmoveAfterUndoingBackToTheEmptyBoardOpensAgain)
{
    for (const char *size : {"9", "19"}) {
        // A fresh engine for each size, with the seed given before the game starts, makes the
        // moves the same on every run.
        gtp_engine engine;
        engine.execute("stonewit-seed 3");
        engine.execute(std::string("boardsize ") + size);
        engine.execute("clear_board");
        for (int k = 0; k < 10; k++) {
            engine.execute("genmove b");
            engine.execute("genmove w");
        }
        // Ten pairs make twenty moves, so twenty undos must all succeed; one failure would leave a
        // stone or a move behind and the final check would say nothing about an empty board.
        for (int k = 0; k < 20; k++)
            ASSERT_EQ(engine.execute("undo"), "= \n\n") << size;
        EXPECT_NE(engine.execute("genmove b"), "= pass\n\n") << size;
    }
    fix_random_seed(false, 0);
}

} // namespace
} // namespace stonewit
