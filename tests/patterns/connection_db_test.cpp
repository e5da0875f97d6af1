// The connection database: its records as given (order, masks, counts of
// transformations), each pattern on a position where it must match and one
// where it must not, and what the two scans do with a match. White is the
// own colour of every diagram, so O and X read as in the patterns.
#include "connection_fixture.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

using testing::analyse_for_connections;

// Walks the table up to its end record, the one whose elements are null. That check stands before
// strcmp, so the name of the end record is not read. A name that is not in the table gives back
// the end record itself and no failure, so the caller has to notice it.
const pattern_rec &connection_pattern(const char *name)
{
    int k = 0;
    while (connection_db[k].elements != nullptr && std::strcmp(connection_db[k].name, name) != 0)
        k++;
    return connection_db[k];
}

// The anchor is a point of the board, not an offset. One anchor can be recorded several times,
// once for each transformation that fits there.
struct placement {
    point anchor;
    int transformation;
    friend bool operator==(const placement &, const placement &) = default;
};

// The parameters of the callback carry nothing from the caller, so matches_of hands over the name
// and collects the matches through these two variables. They serve one search at a time.
const char *wanted;
std::vector<placement> found;

int record_match(int i, int j, int, const pattern_rec *pattern, int transformation)
{
    // The matcher runs the whole table, so matches of the other patterns arrive here too and are
    // dropped. The names are compared by their characters, as the caller's string need not be the
    // one in the table.
    if (std::strcmp(pattern->name, wanted) == 0)
        found.push_back({{i, j}, transformation});
    return 0;
}

// Where the named pattern matches, the database run at every stone for the
// stone's colour as the scans run it.
std::vector<placement> matches_of(const char *name)
{
    // Both variables must be ready before the matcher runs, or matches of the last search would be
    // counted again. The search takes the board as it stands, so each test here calls
    // analyse_for_connections first.
    wanted = name;
    found.clear();
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY)
                match_patterns(i, j, record_match, board[i][j], 0, connection_db);
    // This is a copy, so a result that a test still holds is not lost when the next search clears
    // the list.
    return found;
}

// Walks the list and the table in step, which checks the order, the names and the length together.
// A pattern inserted in the middle therefore shows up as a wrong name in the rows after it, not
// just in its own.
TEST(ConnectionDatabase, HoldsThePatternsInOrderWithTheirClassesAndCounts)
{
    struct expected {
        const char *name;
        int class_bits, edge_flags, transform_count;
    };
    // The count is 8 for a shape without symmetry and less where some transformations give the
    // same shape again. Pattern 3 is two diagonal stones with the two other points of the square
    // empty; a half turn and the mirrors along both diagonals leave it unchanged, so 8 / 4 = 2
    // remain.
    const expected patterns[] = {
        {"1", PAT_CUT, EDGE_BOTTOM, 8},
        {"2", PAT_CUT, EDGE_BOTTOM, 8},
        {"3", PAT_CONNECT, 0, 2},
        {"4", PAT_CONNECT, 0, 2},
        {"5", PAT_CUT, EDGE_LEFT, 4},
        {"6", PAT_CUT, 0, 8},
        {"7", PAT_CONNECT, 0, 8},
        {"8", PAT_CONNECT, 0, 8},
        {"9", PAT_CUT, EDGE_BOTTOM, 8},
        {"10", PAT_CUT, EDGE_BOTTOM, 8},
        {"11", PAT_CUT, 0, 8},
        {"12", PAT_CUT, 0, 4},
        {"13", PAT_CONNECT, 0, 2},
        {"14", PAT_CONNECT, 0, 8},
        {"15", PAT_CONNECT, 0, 4},
        {"16", PAT_CUT, 0, 4},
        {"17", PAT_CONNECT, 0, 2},
        {"18", PAT_CUT, EDGE_BOTTOM, 8},
        {"19", PAT_CONNECT, EDGE_BOTTOM, 8},
        {"20", PAT_CONNECT, 0, 8},
    };
    int k = 0;
    for (const expected &e : patterns) {
        const pattern_rec &p = connection_db[k++];
        // Has to be fatal: in a table that is too short this is the end record, and going on would
        // read its name and then records beyond the end.
        ASSERT_NE(p.elements, nullptr) << "the database ends before " << e.name;
        EXPECT_STREQ(p.name, e.name);
        EXPECT_EQ(p.class_bits, e.class_bits) << e.name;
        EXPECT_EQ(p.edge_flags, e.edge_flags) << e.name;
        EXPECT_EQ(p.transform_count, e.transform_count) << e.name;
        EXPECT_EQ(p.anchor_code, 0) << e.name;
        EXPECT_EQ(p.base_value, 0) << e.name;
        EXPECT_EQ(p.value_bound, 0) << e.name;
        // Compares two truth values, so it holds in both directions: the connecting patterns have
        // -1, -1 for a move and the cutting ones must not. Pattern 1 moves to (1, -1), so both
        // sides are false; for pattern 3 both are true.
        EXPECT_EQ(p.move_di == -1 && p.move_dj == -1, e.class_bits == PAT_CONNECT) << e.name;
        // The marks stand first.
        bool marks_done = false;
        for (int n = 0; n < p.element_count; n++) {
            // Stays true from the first element that is not a mark, so a mark after it fails. With
            // the codes mark, opponent, mark the third element is the one reported; a pattern
            // without marks passes.
            marks_done = marks_done || p.elements[n].code != EL_MARK;
            EXPECT_FALSE(marks_done && p.elements[n].code == EL_MARK) << e.name;
        }
    }
    // After the last row k is 20, and the end record must stand there. Without this a pattern
    // added at the end of the table would go unnoticed.
    EXPECT_EQ(connection_db[k].elements, nullptr);
}

// The elements, box, move, mask and value are the ones that worked_examples_test.cpp expects of
// record 1 compiled from the README. A change to the pattern has to be made in both tests.
TEST(ConnectionDatabase, PatternOneIsTheWorkedExample)
{
    const pattern_rec &p = connection_pattern("1");
    const std::vector<std::vector<int>> elements = {
        {1, 0, EL_MARK}, {0, -1, EL_OPP}, {1, -2, EL_OWN}, {0, 0, EL_OWN}, {1, -1, EL_EMPTY}};
    // Fatal, so that the loop below does not index past the elements of a shorter pattern.
    ASSERT_EQ(p.element_count, 5);
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(
            (std::vector<int>{p.elements[k].row_off, p.elements[k].col_off, p.elements[k].code}),
            elements[k]);
    // Index 0 is the identity, so these numbers belong to the pattern as it is drawn. The turned
    // and mirrored masks are not compared here.
    EXPECT_EQ(p.window_mask[0], 0xf0d000U);
    EXPECT_EQ(p.window_value[0], 0x900000U);
    EXPECT_EQ(
        (std::vector<int>{p.box_top, p.box_left, p.box_bottom, p.box_right, p.move_di, p.move_dj}),
        (std::vector<int>{0, -2, 1, 0, 1, -1}));
    EXPECT_EQ(p.helper, nullptr);
    EXPECT_EQ(p.constraint, nullptr);
}

TEST(ConnectionDatabase, PatternThreeIsTheWorkedExample)
{
    const pattern_rec &p = connection_pattern("3");
    const std::vector<std::vector<int>> elements = {
        {0, 0, EL_OWN}, {1, -1, EL_OWN}, {1, 0, EL_EMPTY}, {0, -1, EL_EMPTY}};
    // Pattern 3 has no marks, so its own stones come first, then the two empty points between
    // them.
    ASSERT_EQ(p.element_count, 4);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(
            (std::vector<int>{p.elements[k].row_off, p.elements[k].col_off, p.elements[k].code}),
            elements[k]);
    EXPECT_EQ((std::vector<int>{p.box_top, p.box_left, p.box_bottom, p.box_right}),
              (std::vector<int>{0, -1, 1, 0}));
    // Shows only that a constraint is attached. That a match of pattern 3 can be refused on a
    // fitting position is shown by the cut mark test at the end.
    EXPECT_NE(p.constraint, nullptr);
}

// The rows are the patterns that have PAT_CONNECT in the first test. Nothing here looks for
// further ones, so a new connecting pattern needs a row added by hand.
TEST(ConnectionDatabase, ConnectingPatternsListTheirOwnStonesInTheGivenOrder)
{
    struct expected {
        const char *name;
        // The order is part of the expectation and the anchor (0, 0) need not come first. In
        // pattern 4 it is last: with the anchor on (2, 2) the list reads (2, 3), (4, 3), (4, 2),
        // (2, 2), the four stones of its position in pattern_cases.
        std::vector<point> own; // offsets of the elements that can hold own stones
    };
    const expected patterns[] = {
        {"3", {{0, 0}, {1, -1}}},
        {"4", {{0, 1}, {2, 1}, {2, 0}, {0, 0}}},
        {"7", {{0, 1}, {2, 0}, {0, 0}, {1, -1}}},
        {"8", {{0, 1}, {2, 0}, {0, 0}}},
        {"13", {{2, 0}, {0, 0}}},
        {"14", {{0, 0}, {2, -1}, {3, 0}, {3, -1}}},
        {"15", {{1, -1}, {0, 0}}},
        {"17", {{2, 0}, {0, 0}}},
        {"19", {{1, 0}, {0, 3}, {0, 0}}},
        {"20", {{1, 2}, {0, 0}}},
    };
    for (const expected &e : patterns) {
        const pattern_rec &p = connection_pattern(e.name);
        std::vector<point> own;
        // A point that may also be empty counts as well, because an own stone can stand there.
        // Pattern 14 lists (3, -1), though its matching position, with the anchor on (2, 5),
        // leaves that point, (5, 4), empty.
        for (int k = 0; k < p.element_count; k++)
            if (p.elements[k].code == EL_OWN || p.elements[k].code == EL_OWN_OR_EMPTY)
                own.push_back({p.elements[k].row_off, p.elements[k].col_off});
        // Vector equality fails on a different order as well as on a missing or extra stone.
        EXPECT_EQ(own, e.own) << e.name;
    }
}

// The two diagrams of a case are mostly close to each other, so that the second shows which detail
// prevents the match.
struct pattern_case {
    const char *name;
    const char *fires; // the pattern matches here, at the anchor
    // Row and column count from 0 at the top left. In case 1 the anchor {7, 3} is the O in the
    // last line but one, just right of the X.
    point anchor;
    const char *does_not_fire;
};

// Nine by nine boards; the edge patterns stand at the bottom or on the left.
// The second position has no match for either colour.
const pattern_case pattern_cases[] = {
    {"1",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X O . . . . .\n"
     ". O . . . . . . .\n",
     {7, 3}, // our stone at the m point
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X O . . . . .\n"
     ". O . O . . . . .\n"},
    {"2",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . X O . . . . .\n. O . . . . . . .\n"
     ". . . . . . . . .\n",
     {6, 3}, // the first line is not empty
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . X O . . . . .\n. O . . . . . . .\n"
     ". X . . . . . . .\n"},
    {"3",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
     ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {3, 4}, // one of the gaps is occupied
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
     ". . . O X . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"4",
     ". . . . . . . . .\n. . . . . . . . .\n. . O O . . . . .\n. . . . . . . . .\n"
     ". . O O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {2, 2},
     ". . . . . . . . .\n. . . . . . . . .\n. . O O . . . . .\n. . . X . . . . .\n"
     ". . O O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"5",
     ". . . . . . . . .\n. . . . . . . . .\n. O . . . . . . .\n. . X . . . . . .\n"
     ". O . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {2, 1}, // one line further from the edge
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . . X . . . . .\n"
     ". . O . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"6",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . X . O . . .\n"
     ". . . . O . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {2, 4},
     ". . . . . . . . .\n. . . . . . . . .\n. . . . O X . . .\n. . . X . O . . .\n"
     ". . . . O X . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"7",
     ". . . . . . . . .\n. . . . . . . . .\n. . . O O . . . .\n. . . . . . . . .\n"
     ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {2, 3}, // our stone at c would stand in atari
     ". . . . . . . . .\n. . . . . . . . .\n. . X O O . . . .\n. X . . . . . . .\n"
     ". . X O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"8",
     ". . . . . . . . .\n. . . . . . . . .\n. . O O O . . . .\n. . X . . . . . .\n"
     ". . O O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {2, 3}, // the opponent's wedge would have room
     ". . . . . . . . .\n. . . . . . . . .\n. . . O O . . . .\n. . X . . . . . .\n"
     ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"9",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X O . . . . .\n"
     ". . . . . . . . .\n",
     {7, 3}, // our stone on an m point, and the opponent's on the point he needs empty
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . X O . . . . .\n"
     ". . X . . . . . .\n"},
    {"10",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . X . O . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {6, 4}, // our stone on an m point, and the opponent's on the point he needs empty
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . X . O . . . .\n. . . . . . . . .\n"
     ". . . . X O . . .\n"},
    {"11",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . X . . .\n. . . O . O . . .\n"
     ". . . . . X . . .\n. . . . O . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {3, 3}, // neither cut-off stone has exactly two liberties
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . O . O . . .\n"
     ". . . . . X . . .\n. . . . O . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"12",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . X O . . . .\n"
     ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {3, 4}, // our stone on an m point
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . X O . . . .\n"
     ". . . O . O . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"13",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
     ". . . O . . . . .\n. . . . O . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {3, 4}, // the opponent can play between the stones
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
     ". . . . . . . . .\n. . . . O . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"14",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . O . . .\n. . . . . . . . .\n"
     ". . . . O . . . .\n. . . . . O . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {2, 5}, // the cut from below keeps both its stones
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . O . . .\n. . . X . . . . .\n"
     ". . . . O . X . .\n. . . . . O . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"15",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . X O . . . .\n"
     ". . . O . O . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {3, 4}, // the opponent's stone is safe and so is his cut
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . X O . . . .\n"
     ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"16",
     ". . . . . . . . .\n. . . . . . . . .\n. . . O . . . . .\n. . . X O . . . .\n"
     ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {3, 4}, // the opponent's stone cannot be captured
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . X O . . . .\n"
     ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"17",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
     ". . . . . . . . .\n. . . . O . O . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {3, 4}, // the last stone of the sequence escapes
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
     ". . . . . . . . .\n. . . . O . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
    {"18",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . O X O . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {6, 3},
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . O X O . . .\n. . . . . . . . .\n"
     ". . . X . . . . .\n"},
    {"19",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . O . . .\n. . O . . . . . .\n"
     ". . . . . . . . .\n",
     {6, 2},
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . O . . .\n. . O . . . . . .\n"
     ". . . . X . . . .\n"},
    {"20",
     ". . . . . . . . .\n. . . . O . . . .\n. . . O . O . . .\n. . . O . X O . .\n"
     ". . . X . O . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     {3, 3}, // the opponent's stone on the right can run out
     ". . . . . . . . .\n. . . . O . . . .\n. . . O . O . . .\n. . . O . X . . .\n"
     ". . . X . O . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n"},
};

// Each case needs two analyses, because matches_of searches the current board and the second
// diagram has to replace the first before the second search.
TEST(ConnectionDatabase, EachPatternMatchesWhereItMustAndNowhereElse)
{
    for (const pattern_case &c : pattern_cases) {
        analyse_for_connections(c.fires);
        const std::vector<placement> at = matches_of(c.name);
        // Only the listed anchor is required, in whatever transformation. Further matches in this
        // first position are neither counted nor reported, and the strict check is left to the
        // second position.
        EXPECT_TRUE(std::any_of(at.begin(), at.end(),
                                [&](const placement &p) { return p.anchor == c.anchor; }))
            << "pattern " << c.name << " does not match at " << c.anchor.i << "," << c.anchor.j;
        analyse_for_connections(c.does_not_fire);
        // Each match is a failure of its own, reported with its anchor and transformation, so one
        // run shows all the places to look at. As matches_of takes the colour of each stone in
        // turn, a match with X as the own colour counts too.
        for (const placement &p : matches_of(c.name))
            ADD_FAILURE() << "pattern " << c.name << " matches at " << p.anchor.i << ","
                          << p.anchor.j << " in transformation " << p.transformation;
    }
}

// The stones never change here; only the cutting mark differs between the three parts. What
// separates the results is thus the mark and not the shape.
TEST(ConnectionDatabase, CutMarkOfTheCuttingScanKeepsDiagonalStonesApart)
{
    // White stones stand on (2, 4) and (3, 3). With the anchor on (2, 4) the two empty points of
    // pattern 3 are (2, 3), from the offset (0, -1), and (3, 4), from (1, 0).
    const char *diagonal = ". . . . . . .\n. . . . . . .\n. . . . O . .\n. . . O . . .\n"
                           ". . . . . . .\n. . . . . . .\n. . . . . . .\n";
    analyse_for_connections(diagonal);
    // The starting point for the other parts: unless the pattern matches without a mark, the empty
    // result below would prove nothing.
    EXPECT_FALSE(matches_of("3").empty());
    analyse_for_connections(diagonal);
    // The mark has to be set after the analysis and before the search. It is on one of the two
    // empty points only, and that is enough to stop the match.
    white_eye[2][3].cutting_point = 1;
    EXPECT_TRUE(matches_of("3").empty());
    // A black mark says nothing about white's stones.
    analyse_for_connections(diagonal);
    // The mark is on the same point as before, but in the table of the other colour. The match
    // expected next also relies on the new analysis having cleared the white mark of the second
    // part.
    black_eye[2][3].cutting_point = 1;
    EXPECT_FALSE(matches_of("3").empty());
}

} // namespace
} // namespace stonewit
