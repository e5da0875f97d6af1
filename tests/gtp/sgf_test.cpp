// Reading SGF text, and loading it as the game: what is read from the main
// line, and the messages for files that cannot be loaded.
#include "sgf/sgf_loader.h"
#include "sgf/sgf_reader.h"
#include "sgf/sgf_writer.h"

#include "board/board.h"
#include "board/game.h"
#include "board/random.h"
#include "diagram.h"
#include "game_session.h"
#include "gtp/gtp_engine.h"
#include "vertex.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

// The events read, as "AB cc-cc, B dd, B pass, PL W".
std::string events_text(const sgf_game &game)
{
    // Events come out in the order the reader stored them, so the text also pins down that order.
    // A game without events gives an empty string, because the separator is added only once
    // something has been written.
    std::string out;
    for (const sgf_event &e : game.events) {
        if (!out.empty())
            out += ", ";
        // Turns a zero-based index back into the record's letter, 0 to 'a' and 19 to 't'. The cast
        // to char matters below, where the results stand in braced lists of characters and an int
        // would be a narrowing error.
        auto letter = [](int index) { return static_cast<char>('a' + index); };
        switch (e.kind) {
        case sgf_event_kind::add_black:
        case sgf_event_kind::add_white:
        case sgf_event_kind::add_empty:
            // The three setup kinds share one format, always a rectangle from first to last
            // corner. A single point such as AB[dd] therefore shows as "dd-dd".
            out += e.kind == sgf_event_kind::add_black   ? "AB "
                   : e.kind == sgf_event_kind::add_white ? "AW "
                                                         : "AE ";
            out +=
                {letter(e.column), letter(e.row), '-', letter(e.last_column), letter(e.last_row)};
            break;
        case sgf_event_kind::player:
            out += e.colour == BLACK ? "PL B" : "PL W";
            break;
        case sgf_event_kind::move:
            out += e.colour == BLACK ? "B " : "W ";
            // A negative column marks a pass and has to be tested before the letters are formed.
            // Both arms are std::string so that the conditional has one type.
            out +=
                e.column < 0 ? std::string("pass") : std::string{letter(e.column), letter(e.row)};
            break;
        }
    }
    return out;
}

// Cases are named by their place in the table.
template <class Case> std::string case_number(const ::testing::TestParamInfo<Case> &info)
{
    // The index becomes the last part of the test's name. A case inserted in the middle of a table
    // therefore renumbers the ones after it, while adding at the end keeps the names stable.
    return std::to_string(info.index);
}

// Shared by the accepting and the refusing tests. The second member is compared with the events in
// SgfReads and with the reader's message in SgfRefuses.
struct read_case {
    const char *sgf;
    const char *events; // or the error message
};

// Shown by the test names.
void PrintTo(const read_case &c, std::ostream *out) { *out << c.events; }

class SgfReads : public ::testing::TestWithParam<read_case> {};

TEST_P(SgfReads, TheMainLine)
{
    sgf_game game;
    std::string error;
    // Stops here when the text is refused and shows the reader's message, since comparing the
    // events of a failed read would tell nothing.
    ASSERT_TRUE(read_sgf(GetParam().sgf, game, error)) << error;
    EXPECT_EQ(events_text(game), GetParam().events);
}

// At a branch the reader follows the first variation: after B[aa] it takes W[bb] and B[cc] and
// drops W[dd]. Within a node setup comes before the move, so B[aa]AE[bb] gives the AE first.
// Lower-case letters in a property name are skipped, which makes AddBlack the same as AB. An
// escaped bracket does not end a comment. With SZ[9] the reader still reports B[tt] as the point
// tt, leaving it to the loader to judge the point against the board.
INSTANTIATE_TEST_SUITE_P(
    Sgf, SgfReads,
    ::testing::Values(read_case{"(;SZ[9];B[ee];W[])", "B ee, W pass"},
                      read_case{"junk before the game (;B[aa])", "B aa"},
                      read_case{"(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))", "B aa, W bb, B cc"},
                      read_case{"(;B[aa]((;W[bb])(;W[cc]))(;W[dd]))", "B aa, W bb"},
                      read_case{"(;C[text \\] with ( ) ; and \\\\]GN[x];B[aa])", "B aa"},
                      read_case{"(;AB[aa:bc][dd]AW[ee]PL[w];W[ff])",
                                "AB aa-bc, AB dd-dd, AW ee-ee, PL W, W ff"},
                      read_case{"(;AddBlack[cc]Black[dd])", "AB cc-cc, B dd"},
                      read_case{"(;B[aa]AE[bb])", "AE bb-bb, B aa"},
                      read_case{"(\n ; B [aa]\r\n ; W [bb] )", "B aa, W bb"},
                      read_case{"(;SZ[9]C[\\\n]GM[1]FF[3];B[tt])", "B tt"}),
    case_number<read_case>);

class SgfRefuses : public ::testing::TestWithParam<read_case> {};

TEST_P(SgfRefuses, WithAMessage)
{
    sgf_game game;
    std::string error;
    EXPECT_FALSE(read_sgf(GetParam().sgf, game, error));
    EXPECT_EQ(error, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Sgf, SgfRefuses,
    ::testing::Values(
        read_case{"", "no game record found"}, read_case{"B[aa]", "no game record found"},
        read_case{"(B[aa])", "line 1: a game must start with a node (';')"},
        read_case{"(;SZ[9]\n;B[aa]", "line 2: the file ends inside the game (missing ')')"},
        read_case{"(;SZ[9]\n;C[a long\ncomment", "line 2: a property value has no closing ']'"},
        read_case{"(;B[aa]\\)", "line 1: unexpected '\\'"},
        read_case{"(;B[aa]\x01)", "line 1: unexpected character"},
        read_case{"(;B)", "line 1: property B has no value"},
        read_case{"(;SZ[9]\nadd ;B[aa])", "line 2: property add has no value"},
        read_case{"(;GM[2])", "line 1: not a Go game record (GM must be 1)"},
        read_case{"(;SZ[19:13])", "line 1: only square boards are supported"},
        read_case{"(;SZ[nine])", "line 1: SZ is not a board size"},
        read_case{"(;SZ[2])", "line 1: board size 2 is not supported (3 to 21)"},
        read_case{"(;SZ[99999999999999999999])",
                  "line 1: board size 9223372036854775807 is not supported (3 to 21)"},
        read_case{"(;KM[six])", "line 1: KM is not a komi"},
        read_case{"(;KM[1e99])", "line 1: KM is not a komi"},
        read_case{"(;HA[-1])", "line 1: HA is not a number of stones"},
        read_case{"(;\n\n;B[aa]W[bb])", "line 3: a node holds two moves"},
        read_case{"(;B[a1])", "line 1: a move is not a point"},
        read_case{"(;B[abc])", "line 1: a move is not a point"},
        read_case{"(;AB[aa][b])", "line 1: a setup value is not a point"},
        read_case{"(;AW[aa:b])", "line 1: a setup value is not a point"},
        read_case{"(;PL[x])", "line 1: PL must name Black or White"}),
    case_number<read_case>);

// The text has to be readable, as the test requires read_sgf to succeed first. The message is the
// one load_sgf_game gives.
struct load_case {
    const char *sgf;
    const char *error;
};

void PrintTo(const load_case &c, std::ostream *out) { *out << c.error; }

class SgfLoadRefuses : public ::testing::TestWithParam<load_case> {};

TEST_P(SgfLoadRefuses, AndLeavesTheGameAsItWas)
{
    // A 5 x 5 position, a size none of the records below uses. A load that set up its own board
    // before failing would be seen in the board size as well as in the stones.
    testing::setup_position(". . . . .\n"
                            ". X O . .\n"
                            ". . . . .\n"
                            ". . . X .\n"
                            ". . . . .\n");
    // Any count but zero will do: a load that cleared the captures before it failed would then
    // leave a different value. It is set before the snapshot so that the snapshot is of the
    // finished starting state.
    captured_white = 3;
    const testing::position_snapshot before = testing::snapshot();
    sgf_game game;
    std::string error;
    ASSERT_TRUE(read_sgf(GetParam().sgf, game, error)) << error;
    EXPECT_FALSE(load_sgf_game(game, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(board_size, 5);
    EXPECT_TRUE(testing::snapshot() == before) << testing::board_diagram();
}

// The messages name points as players do, with rows counted from the bottom: W[ee] on 9 x 9 is
// column E and row 9 - 4 = 5, hence E5. On 21 x 21 the letters run from a to u, so B[tt] is
// accepted and W[vv], index 21, is the move refused. Liberties are also checked for whole groups:
// black on aa and ba has white on ab, bb and ca around it.
INSTANTIATE_TEST_SUITE_P(
    Sgf, SgfLoadRefuses,
    ::testing::Values(
        load_case{"(;SZ[9];B[ee];W[ee])", "line 1: illegal move W E5"},
        load_case{"(;SZ[9]AB[ab][ba];W[aa])", "line 1: illegal move W A9"},
        // Black takes the ko on E5 and White retakes at once.
        load_case{"(;SZ[9]AB[dd][ce][df]AW[ed][fe][ef]\n;W[de];B[ee]\n;W[de])",
                  "line 3: illegal move W D5"},
        load_case{"(;SZ[9];B[jj])", "line 1: a move is off the board"},
        load_case{"(;SZ[21];B[tt];W[vv])", "line 1: a move is off the board"},
        load_case{"(;SZ[9]AB[aa:jj])", "line 1: a setup point is off the board"},
        load_case{"(;SZ[9]AB[aa]AW[aa])", "line 1: a setup stone is put on an occupied point"},
        load_case{"(;SZ[9]AW[aa]AB[ab][ba])",
                  "line 1: setup stones leave stones without liberties"},
        // The black stone in the corner, put there last, has no liberty.
        load_case{"(;SZ[9]AW[ab][ba]\nAB[aa])",
                  "line 2: setup stones leave stones without liberties"},
        load_case{"(;SZ[3]AB[aa:cc])", "line 1: setup stones leave stones without liberties"},
        load_case{"(;SZ[9]AW[ab][bb][ca]AB[aa][ba])",
                  "line 1: setup stones leave stones without liberties"},
        load_case{"(;SZ[9];B[aa]\n;AE[aa])", "line 2: removing stones (AE) is not supported"}),
    case_number<load_case>);

TEST(SgfLoad, TtIsAPassUpTo19AndAPointBeyond)
{
    // The first record has no KM: the start-up komi stays in force.
    reset_game_info();
    // load_sgf_game is not handed the session, yet the session shows the loaded game afterwards:
    // both work on the same current game.
    game_session session;
    sgf_game game;
    std::string error;
    ASSERT_TRUE(read_sgf("(;SZ[19];B[tt];W[dd])", game, error));
    ASSERT_TRUE(load_sgf_game(game, error)) << error;
    // Loading does not replace this step: the session is taken to the end before its node is
    // written. A number beyond the last move stops at the last move.
    session.go_to_move(100);
    // On 19 x 19 the letter t is index 19, one past the last line, so B[tt] counts as a pass and
    // is written in the other form, B[].
    EXPECT_EQ(write_sgf(session.current_node()),
              "(;GM[1]FF[4]CA[UTF-8]AP[Stonewit:" STONEWIT_VERSION "]SZ[19]KM[5.5]\n;B[];W[dd])\n");

    // The same sgf_game is read into again, and nothing of the first record may remain. On 20 x 20
    // index 19 is the last line, so tt is now a real point. AE[aa] names a point with no stone on
    // it and does not stop the load.
    ASSERT_TRUE(read_sgf("(;SZ[20]KM[0.5]HA[2]AE[aa];B[tt])", game, error));
    ASSERT_TRUE(load_sgf_game(game, error)) << error;
    session.go_to_move(100);
    EXPECT_EQ(board[19][19], BLACK);
    EXPECT_EQ(get_handicap(), 2);
    EXPECT_EQ(write_sgf(session.current_node()),
              "(;GM[1]FF[4]CA[UTF-8]AP[Stonewit:" STONEWIT_VERSION
              "]SZ[20]KM[0.5]HA[2]\n;B[tt])\n");
}

TEST(SgfWrite, SetupAfterAMoveGoesIntoANodeOfItsOwn)
{
    game_session session;
    sgf_game game;
    std::string error;
    ASSERT_TRUE(read_sgf("(;SZ[5]AW[aa];B[cc];AB[bb:bc]PL[B];B[dd])", game, error));
    ASSERT_TRUE(load_sgf_game(game, error)) << error;
    session.go_to_move(100);
    // The first letter is the column and the second the row from the top, so AB[bb:bc] fills
    // column B in the second and third rows.
    EXPECT_EQ(testing::board_diagram(), "O....\n"
                                        ".X...\n"
                                        ".XX..\n"
                                        "...X.\n"
                                        ".....\n");
    // The setup in the first node stays there as AW[aa], and the later one keeps its place between
    // the two moves. The rectangle bb:bc is written out as single points.
    EXPECT_EQ(write_sgf(session.current_node()),
              "(;GM[1]FF[4]CA[UTF-8]AP[Stonewit:" STONEWIT_VERSION
              "]SZ[5]KM[5.5]AW[aa]\n;B[cc];AB[bb][bc]PL[B];B[dd])\n");
}

// A file's HA[0] and then four handicap stones: the record holds HA twice, the
// file takes the one that holds.
TEST(SgfWrite, AOneValuePropertyIsWrittenOnceWithTheValueThatHolds)
{
    game_session session;
    sgf_game game;
    std::string error;
    ASSERT_TRUE(read_sgf("(;SZ[9]KM[0.5]HA[0])", game, error));
    ASSERT_TRUE(load_sgf_game(game, error)) << error;
    session.go_to_move(INT_MAX);
    // The stones are added after the loaded record, which leaves HA[0] from the file and HA[4]
    // from this call on the same line of play.
    session.place_fixed_handicap(4);
    const std::string sgf = write_sgf(session.current_node());
    EXPECT_EQ(sgf, "(;GM[1]FF[4]CA[UTF-8]AP[Stonewit:" STONEWIT_VERSION
                   "]SZ[9]KM[0.5]HA[4]AB[gc][cg][cc][gg])\n");

    // The written text goes through the reader and the loader again, so the single HA[4] must be
    // what a later load takes as the handicap.
    ASSERT_TRUE(read_sgf(sgf, game, error)) << error;
    ASSERT_TRUE(load_sgf_game(game, error)) << error;
    EXPECT_EQ(get_handicap(), 4);
}

// The game written by write_sgf and loaded back: the same stones, ko point,
// captures and move number (the position keys are drawn anew for the game).
void expect_loads_back(game_session &session, const std::string &what)
{
    // All of this is global or session state that the load below overwrites, so it is copied
    // first. The session must stand on the last move of its game, because the comparison is made
    // at the end of the loaded one.
    const std::string board_before = testing::board_diagram();
    const point ko_before = ko_point;
    const int black_before = captured_black;
    const int white_before = captured_white;
    const int moves = session.moves_played();
    const std::string sgf = write_sgf(session.current_node());
    sgf_game game;
    std::string error;
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs the
    // helper to return void. The loop over seeds therefore goes on to its next game, and the text
    // in what tells the failures apart.
    ASSERT_TRUE(read_sgf(sgf, game, error)) << what << ": " << error;
    ASSERT_TRUE(load_sgf_game(game, error)) << what << ": " << error << "\n" << sgf;
    session.go_to_move(INT_MAX);
    EXPECT_EQ(session.moves_played(), moves) << what;
    EXPECT_EQ(get_move_number(), moves) << what;
    EXPECT_EQ(testing::board_diagram(), board_before) << what;
    EXPECT_EQ(ko_point.i, ko_before.i) << what;
    EXPECT_EQ(ko_point.j, ko_before.j) << what;
    EXPECT_EQ(captured_black, black_before) << what;
    EXPECT_EQ(captured_white, white_before) << what;
}

// Black's stone on D4 is taken in a ko; after two passes Black may take back.
//
//      A B C D E
//    5 . . X O .
//    4 . X O . O      (D4 taken by White's C4)
//    3 . . X O .
TEST(SgfLoad, AKoRetakenAfterTwoPassesLoadsBack)
{
    game_session session;
    ASSERT_TRUE(session.new_game(9, 5.5f, EMPTY));
    // Black plays the odd moves. White's C4, the eighth, takes D4, whose other neighbours D5, E4
    // and D3 are white already. The two passes lift the ko, so the eleventh move, Black's D4, may
    // take C4.
    const char *moves[] = {"C5", "D5", "B4", "E4", "C3", "D3", "D4", "C4", "pass", "pass", "D4"};
    int colour = BLACK;
    for (const char *text : moves) {
        point p;
        ASSERT_TRUE(parse_vertex(text, p)) << text;
        ASSERT_TRUE(session.play(colour, p)) << text;
        colour = other_colour(colour);
    }
    // Rows of the board array count from the top: C4 on 9 x 9 is row 9 - 4 = 5 and column 2.
    ASSERT_EQ(board[5][2], EMPTY) << "the retake captured C4";
    expect_loads_back(session, "the ko retaken after passes");
}

// Seeded self-played games on 9 x 9, written and loaded back.
TEST(SgfLoad, SelfPlayedGamesLoadBack)
{
    for (int seed : {1, 2, 3, 4}) {
        gtp_engine engine;
        engine.execute("stonewit-seed " + std::to_string(seed));
        engine.execute("boardsize 9");
        int colour = BLACK;
        // Two passes in a row end the game; the limit of 150 moves bounds the running time. Either
        // way the position reached is a valid one to write, finished or not.
        for (int k = 0; k < 150 && engine.game().passes_in_a_row() < 2; k++) {
            engine.game().computer_play(colour);
            colour = other_colour(colour);
        }
        expect_loads_back(engine.game(), "seed " + std::to_string(seed));
    }
    // The seed is not held by the engine objects, which are gone by now, so it is switched off
    // here rather than left for tests that run later in this process.
    fix_random_seed(false, 0);
}

} // namespace
} // namespace stonewit
