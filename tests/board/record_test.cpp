// The game record: properties, moves with variations, and replay for undo.
#include "board/board.h"
#include "board/game.h"
#include "board/record.h"
#include "diagram.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

// A node's properties as "B[cd] W[]" text.
std::string properties(const record_node *node)
{
    std::string out;
    for (const record_property *p = node->props; p != nullptr; p = p->next) {
        if (!out.empty())
            out += ' ';
        out += p->name[0];
        // Names take two characters, with a space filling out one-letter names, so "B " prints as
        // B.
        if (p->name[1] != ' ')
            out += p->name[1];
        out += '[' + std::string(property_value(p)) + ']';
    }
    return out;
}

// The current line from the root, one node's properties a line.
std::string current_line()
{
    std::string out;
    // Follows only the child links, so variations are left out and the newest line at each node is
    // the one shown.
    for (const record_node *n = record_root; n != nullptr; n = n->child)
        out += properties(n) + "\n";
    return out;
}

TEST(Record, RootHoldsSizeKomiAndHandicap)
{
    testing::setup_empty_board(9);
    new_game_record(9.5F);
    place_handicap(2);
    // The two stones are (2,6) and (6,2). Column comes before row in the text, so they read gc and
    // cg.
    EXPECT_EQ(properties(record_root), "SZ[9] KM[9.5] HA[2] AB[gc] AB[cg]");
}

TEST(Record, MovesPassesAndTheLettersOfA21Board)
{
    testing::setup_empty_board(21);
    new_game_record(0.5F);
    // With no node given, the move goes after the last one added, so the three calls form one
    // line. Row 2, column 3 becomes "dc"; (21,21) is a pass on this board and gets an empty value;
    // index 20 is the letter u.
    record_move(nullptr, BLACK, 2, 3);
    record_move(nullptr, WHITE, 21, 21);
    record_move(nullptr, BLACK, 20, 20);
    EXPECT_EQ(current_line(), "SZ[21] KM[0.5]\nB[dc]\nW[]\nB[uu]\n");
}

TEST(Record, ReplayStopsBeforeMoveNAndReturnsItsColour)
{
    testing::setup_empty_board(9);
    record_node *node = record_root;
    const point moves[] = {{2, 2}, {6, 6}, {9, 9}, {4, 4}};  // the third is a pass
    int colour = BLACK;
    for (point m : moves) {
        // The returned node is passed back in as the parent of the next move, which keeps the
        // moves on one line.
        node = record_move(node, colour, m.i, m.j);
        colour = other_colour(colour);
    }

    record_node *at = record_root;
    int n = 3;
    // Both arguments are updated by the call. With n = 3 the first two moves are played and
    // Black's pass, the third, is not, so Black is to move and at is left on White's move.
    EXPECT_EQ(replay_record(at, n), BLACK);
    EXPECT_EQ(properties(at), "W[gg]") << "left at the node of move 2";
    EXPECT_EQ(board[2][2], BLACK);
    EXPECT_EQ(board[6][6], WHITE);
    EXPECT_EQ(board[4][4], EMPTY);

    // Going on from there starts a new line; the old one hangs off it.
    record_node *fresh = record_move(at, BLACK, 0, 0);
    EXPECT_EQ(current_line(), "SZ[9] KM[5.5]\nB[cc]\nW[gg]\nB[aa]\n");
    ASSERT_NE(fresh->variation, nullptr);
    // The old third move, the pass, is now the variation of the new node and still carries its own
    // continuation.
    EXPECT_EQ(properties(fresh->variation), "B[]");
    EXPECT_EQ(properties(fresh->variation->child), "W[ee]");
    EXPECT_EQ(fresh->parent, at);
    // A variation's parent link leads to the newer sibling in front of it, not to the node they
    // both follow. Code climbing the tree has to pass through the siblings first.
    EXPECT_EQ(fresh->variation->parent, fresh);
    EXPECT_EQ(last_added, fresh);
}

TEST(Record, EachNewLineAtTheSameNodeKeepsTheOlderOnesInAChain)
{
    testing::setup_empty_board(9);
    record_node *first = record_move(record_root, BLACK, 0, 0);
    record_move(record_root, BLACK, 1, 1);
    record_node *third = record_move(record_root, BLACK, 2, 2);
    EXPECT_EQ(record_root->child, third);
    ASSERT_NE(third->variation, nullptr);
    EXPECT_EQ(properties(third->variation), "B[bb]");
    // Each new line goes to the front, so the chain runs from newest to oldest: third, second,
    // first.
    EXPECT_EQ(third->variation->variation, first);
    record_move(first, WHITE, 3, 3);  // the oldest line grows too
    new_game_record(5.5F);  // releases the whole tree (checked by the leak sanitizer)
}

TEST(Record, ReplayToTheEndCountsPassesAndGivesTheColourToMove)
{
    testing::setup_empty_board(9);
    record_move(nullptr, BLACK, 2, 2);
    record_move(nullptr, WHITE, 9, 9);
    record_node *at = record_root;
    // Asks for more moves than the record holds. The replay then stops at the end and sets n to
    // the number of moves found, 2 here because the pass counts.
    int n = 100;
    EXPECT_EQ(replay_record(at, n), BLACK);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(at, last_added);
}

TEST(Record, HandicapStonesAndPlayerToMoveAreReplayed)
{
    testing::setup_empty_board(9);
    set_handicap(2);
    place_handicap(2);
    add_property(record_root, "AW", "ee");
    // Makes White the player to move after the setup stones. White's single move is then replayed,
    // which leaves Black to move.
    add_property(record_root, "PL", "W");
    record_move(nullptr, WHITE, 0, 0);
    record_node *at = record_root;
    int n = 100;
    EXPECT_EQ(replay_record(at, n), BLACK);
    EXPECT_EQ(board[2][6], BLACK);
    EXPECT_EQ(board[6][2], BLACK);
    EXPECT_EQ(board[4][4], WHITE);
    EXPECT_EQ(board[0][0], WHITE);
}

TEST(Record, ReplayCapturesAsInTheGame)
{
    testing::setup_empty_board(5);
    const point moves[] = {{0, 1}, {0, 0}, {1, 0}};  // black captures in the corner
    int colour = BLACK;
    for (point m : moves) {
        record_move(nullptr, colour, m.i, m.j);
        colour = other_colour(colour);
    }
    record_node *at = record_root;
    int n = 100;
    // Zeroed just before the replay, so the 1 expected below is the corner stone taken in this
    // replay and nothing counted earlier.
    captured_white = 0;
    replay_record(at, n);
    EXPECT_EQ(board[0][0], EMPTY);
    EXPECT_EQ(captured_white, 1);
}

TEST(Record, TextNamingNoPointReplaysAsAPass)
{
    testing::setup_empty_board(9);
    // The letter z is index 25, far off a 9x9 board, so the replay must place no stone for it.
    add_property(record_root, "AB", "zz");
    record_node *move = record_move(nullptr, BLACK, 9, 9);
    add_property(move, "C", "a comment is skipped");
    record_node *bad = record_move(nullptr, WHITE, 9, 9);
    add_property(bad, "W", "a");  // one letter only: no point
    record_node *at = record_root;
    int n = 100;
    replay_record(at, n);
    // Three although only two nodes were added: the second node holds two W properties, the empty
    // one and "a", and each counts as a move. The comment property does not count.
    EXPECT_EQ(n, 3);
    std::string empty;
    for (int k = 0; k < 9; k++)
        empty += ".........\n";
    EXPECT_EQ(testing::board_diagram(), empty);
}

TEST(Record, ANewGameReleasesTheOldRecord)
{
    testing::setup_empty_board(9);
    // Row k % 9 and column k / 9 give a different point for each of the 50 moves.
    for (int k = 0; k < 50; k++)
        record_move(nullptr, k % 2 ? WHITE : BLACK, k % 9, k / 9);
    record_node *at = record_root;
    int n = 10;
    // Stops before move 10, so at is the node of move 9 and the move added next pushes the old
    // tenth move into a variation.
    replay_record(at, n);
    record_move(at, BLACK, 8, 8);  // a variation, so the old record is a tree
    new_game_record(5.5F);
    // The nodes of the old game are gone, so last_added must not still point at one of them. With
    // nothing added yet, node_or_last falls back to the new root.
    EXPECT_EQ(last_added, nullptr);
    EXPECT_EQ(node_or_last(nullptr), record_root);
    // The sanitizer build's leak check confirms that nothing was lost.
}

} // namespace
} // namespace stonewit
