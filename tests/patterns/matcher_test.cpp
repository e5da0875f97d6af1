// The matcher on hand-made pattern records. Their window masks are 0 (every
// window fits) unless a test is about the window test itself, so that the
// box and the elements decide.
#include "analysis/dragon.h"
#include "diagram.h"
#include "patterns/patterns.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

struct report {
    int i, j, colour, transformation;
    std::string name;
    friend bool operator==(const report &, const report &) = default;
};

std::vector<report> reports;

int record_report(int i, int j, int colour, const pattern_rec *pattern, int transformation)
{
    reports.push_back({i, j, colour, transformation, pattern->name});
    return static_cast<int>(reports.size() % 2); // the result must not matter
}

void set_all_statuses(int status)
{
    for (auto &row : dragon)
        for (dragon_data &d : row)
            d.status = status;
}

// A record with the given elements; box from the elements unless given.
pattern_rec make_pattern(const char *name, const std::vector<pattern_element> &elements,
                         int transform_count = 8)
{
    pattern_rec p{};
    p.elements = elements.data();
    p.element_count = static_cast<int>(elements.size());
    p.transform_count = transform_count;
    p.name = name;
    for (const pattern_element &e : elements) {
        p.box_top = std::min(p.box_top, e.row_off);
        p.box_bottom = std::max(p.box_bottom, e.row_off);
        p.box_left = std::min(p.box_left, e.col_off);
        p.box_right = std::max(p.box_right, e.col_off);
    }
    return p;
}

// Runs the database at every stone for the colour.
std::vector<report> match_everywhere(const pattern_rec *database, int colour, int min_value = 0)
{
    reports.clear();
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY)
                match_patterns(i, j, record_report, colour, min_value, database);
    return reports;
}

class Matcher : public ::testing::Test {
protected:
    void position(const char *diagram)
    {
        testing::setup_position(diagram);
        set_all_statuses(UNKNOWN);
        prepare_pattern_matching();
    }
};

TEST_F(Matcher, WindowWordsDescribeTheStonesAndTheEdges)
{
    position(". . . . . . .\n"
             ". . . . . . .\n"
             ". . . O . . .\n"
             ". . . X . . .\n"
             ". . . . . . .\n"
             ". . . . . . .\n"
             ". . . . . . .\n");
    struct Case {
        int i, j, colour;
        std::uint32_t word;
    };
    const Case cases[] = {
        {0, 0, BLACK, 0xffc0c0c0}, // row -1 and column -1 off the board
        {0, 6, BLACK, 0xff0f0f0f}, // row -1, columns 7 and 8
        {6, 6, BLACK, 0x0f0fffff}, // rows 7 and 8, columns 7 and 8
        {5, 5, BLACK, 0x030303ff}, // row 7, column 7
        {3, 3, BLACK, 0x20100000}, // own stone at (0, 0), opponent at (-1, 0)
        {3, 3, WHITE, 0x10200000}, {2, 2, BLACK, 0x00080400}, // opponent at (0, 1), own at (1, 1)
    };
    for (const Case &c : cases)
        EXPECT_EQ(window_words[c.colour - 1][c.i][c.j], c.word) << c.i << "," << c.j;
}

TEST_F(Matcher, NeverReportsABoxThatLeavesTheBoard)
{
    // An own stone with an empty point below; the box holds two more rows
    // of don't-care points below that.
    const std::vector<pattern_element> elements = {{0, 0, EL_OWN}, {1, 0, EL_EMPTY}};
    pattern_rec p = make_pattern("deep", elements, 1);
    p.box_bottom = 3;
    const pattern_rec database[] = {p, {}};
    position(". . . . . .\n"
             ". . . . . .\n"
             ". O . . . .\n"
             ". . . O . .\n"
             ". . . . . O\n"
             ". . . . . .\n");
    EXPECT_EQ(match_everywhere(database, WHITE), (std::vector<report>{{2, 1, WHITE, 0, "deep"}}));
}

TEST_F(Matcher, MatchesABottomEdgePatternOnlyOnTheLastRowOfEveryBoardSize)
{
    // An own stone above an empty point that lies on the edge.
    const std::vector<pattern_element> elements = {{0, 0, EL_OWN}, {1, 0, EL_EMPTY}};
    pattern_rec p = make_pattern("edge", elements, 1);
    p.edge_flags = EDGE_BOTTOM;
    const pattern_rec database[] = {p, {}};
    for (int size : {19, 9, 3, 13, 21, 5, 19}) {
        SCOPED_TRACE(size);
        testing::setup_empty_board(size);
        for (int i = 0; i < size; i += 2) // on the odd sizes, never on row size - 2
            board[i][0] = WHITE;
        board[size - 2][size - 1] = WHITE;
        set_all_statuses(UNKNOWN);
        prepare_pattern_matching();
        EXPECT_EQ(match_everywhere(database, WHITE),
                  (std::vector<report>{{size - 2, size - 1, WHITE, 0, "edge"}}));
    }
}

TEST_F(Matcher, TriesOnlyTheFirstTransformCountTransformations)
{
    // An own stone with an opponent stone below it.
    const std::vector<pattern_element> elements = {{0, 0, EL_OWN}, {1, 0, EL_OPP}};
    position(". . . . . . . . .\n"
             ". O . . . . . . .\n" // X below, at (1, 1)
             ". X . . . . X O .\n" // X left, at (2, 7)
             ". . . . . . . . .\n"
             ". . . . . . . . .\n"
             ". X . . . . . . .\n"
             ". O . . . . . O X\n" // X above, at (6, 1); X right, at (6, 7)
             ". . . . . . . . .\n"
             ". . . . . . . . .\n");
    const pattern_rec two[] = {make_pattern("two", elements, 2), {}};
    EXPECT_EQ(match_everywhere(two, WHITE),
              (std::vector<report>{{1, 1, WHITE, 0, "two"}, {2, 7, WHITE, 1, "two"}}));
    const pattern_rec four[] = {make_pattern("four", elements, 4), {}};
    EXPECT_EQ(match_everywhere(four, WHITE), (std::vector<report>{{1, 1, WHITE, 0, "four"},
                                                                  {2, 7, WHITE, 1, "four"},
                                                                  {6, 1, WHITE, 2, "four"},
                                                                  {6, 7, WHITE, 3, "four"}}));
    const pattern_rec none[] = {make_pattern("none", elements, 0), {}};
    EXPECT_TRUE(match_everywhere(none, WHITE).empty());
}

TEST_F(Matcher, PrunesLowBoundsUnlessTheClassIsNeverPruned)
{
    const std::vector<pattern_element> elements = {{0, 0, EL_OWN}};
    position(". . .\n. O .\n. . .\n");
    struct Case {
        int bound, class_bits, min_value;
        bool reported;
    };
    const Case cases[] = {
        {50, 0, 0, true},
        {0, 0, 0, true},
        {50, 0, 50, true},
        {50, 0, 51, false},
        {50, PAT_LEGAL_ONLY, 51, false},
        {50, PAT_OPP_SAFE, 51, false},
        {50, PAT_DEFEND, 51, true},
        {50, PAT_CONNECT, 51, true},
        {50, PAT_CUT, 51, true},
        {50, PAT_ATTACK, 51, true},
        {50, PAT_UNPRUNED, 51, true},
    };
    for (const Case &c : cases) {
        pattern_rec p = make_pattern("pruned", elements, 1);
        p.value_bound = c.bound;
        p.class_bits = c.class_bits;
        const pattern_rec database[] = {p, {}};
        EXPECT_EQ(match_everywhere(database, WHITE, c.min_value).size(), c.reported ? 1U : 0U)
            << "bound " << c.bound << ", class " << c.class_bits << ", min_value " << c.min_value;
    }
}

TEST_F(Matcher, RejectsStonesByTheirDragonStatusButNeverEmptyPoints)
{
    // The anchor (1, 1) and one element right of it, at (1, 2).
    struct Case {
        int code;
        const char *row; // row 1 of the board: the anchor O, then the element's point
        int status;
        int class_bits;
        bool reported;
    };
    const Case cases[] = {
        {EL_OPP_OR_EMPTY, ". O .", DEAD, PAT_OWN_NOT_DEAD | PAT_OPP_NOT_DEAD, true},
        {EL_OWN_OR_EMPTY, ". O .", ALIVE, PAT_OWN_NOT_ALIVE | PAT_OPP_NOT_ALIVE, true},
        {EL_OPP_OR_EMPTY, ". O X", DEAD, PAT_OPP_NOT_DEAD, false},
        {EL_OPP_OR_EMPTY, ". O X", ALIVE, PAT_OPP_NOT_DEAD, true},
        {EL_OPP_OR_EMPTY, ". O X", ALIVE, PAT_OPP_NOT_ALIVE, false},
        {EL_OPP_OR_EMPTY, ". O X", DEAD, PAT_OWN_NOT_DEAD, true},
        {EL_OWN_OR_EMPTY, ". O O", DEAD, PAT_OWN_NOT_DEAD, false},
        {EL_OWN_OR_EMPTY, ". O O", ALIVE, PAT_OPP_NOT_ALIVE, true},
        {EL_OWN_OR_EMPTY, ". O O", CRITICAL, PAT_OWN_NOT_DEAD | PAT_OWN_NOT_ALIVE, true},
        {EL_OWN_OR_EMPTY, ". O O", UNKNOWN, PAT_OWN_NOT_DEAD | PAT_OWN_NOT_ALIVE, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.row) + " status " + std::to_string(c.status));
        const std::vector<pattern_element> elements = {{0, 0, EL_OWN}, {0, 1, c.code}};
        pattern_rec p = make_pattern("status", elements, 1);
        p.class_bits = c.class_bits;
        const pattern_rec database[] = {p, {}};
        position((std::string(". . .\n") + c.row + "\n. . .\n").c_str());
        dragon[1][2].status = c.status;
        reports.clear();
        match_patterns(1, 1, record_report, WHITE, 0, database);
        EXPECT_EQ(reports.size(), c.reported ? 1U : 0U);
    }
}

TEST_F(Matcher, RejectsByTheStatusOfTheAnchorToo)
{
    const std::vector<pattern_element> elements = {{0, 0, EL_OWN}};
    pattern_rec p = make_pattern("anchor", elements, 1);
    p.class_bits = PAT_OWN_NOT_DEAD;
    const pattern_rec database[] = {p, {}};
    position(". . .\n. O .\n. . .\n");
    dragon[1][1].status = DEAD;
    EXPECT_TRUE(match_everywhere(database, WHITE).empty());
}

TEST_F(Matcher, MatchesAnOpponentAnchorAtTheOtherColoursStones)
{
    const std::vector<pattern_element> elements = {{0, 0, EL_OPP}, {0, 1, EL_EMPTY}};
    pattern_rec p = make_pattern("opponent", elements, 1);
    p.anchor_code = 3;
    const pattern_rec database[] = {p, {}};
    position(". . . .\n. X . .\n. O . .\n. . . .\n");
    EXPECT_EQ(match_everywhere(database, WHITE),
              (std::vector<report>{{1, 1, WHITE, 0, "opponent"}}));
    EXPECT_EQ(match_everywhere(database, BLACK),
              (std::vector<report>{{2, 1, BLACK, 0, "opponent"}}));
}

TEST_F(Matcher, UsesTheWindowMaskOfEachTransformation)
{
    // The elements fit in both transformations; the window word of the
    // identity asks for an opponent stone above the anchor, which is absent.
    const std::vector<pattern_element> elements = {{0, 0, EL_OWN}};
    pattern_rec p = make_pattern("window", elements, 2);
    p.window_mask[0] = 3U << window_shift(-1, 0);
    p.window_value[0] = 2U << window_shift(-1, 0);
    const pattern_rec database[] = {p, {}};
    position(". . .\n. O .\n. . .\n");
    EXPECT_EQ(match_everywhere(database, WHITE), (std::vector<report>{{1, 1, WHITE, 1, "window"}}));
}

struct constraint_call {
    int transformation, move_i, move_j, colour;
};
std::vector<constraint_call> constraint_calls;

int refuse_identity(const pattern_rec *, int transformation, int move_i, int move_j, int colour)
{
    constraint_calls.push_back({transformation, move_i, move_j, colour});
    return transformation == 0 ? 0 : 1;
}

TEST_F(Matcher, AConstraintRefusingOnePlacementSuppressesOnlyThatOne)
{
    // An own stone with the move point below it.
    const std::vector<pattern_element> elements = {{0, 0, EL_OWN}, {1, 0, EL_EMPTY}};
    pattern_rec p = make_pattern("constrained", elements, 2);
    p.move_di = 1;
    p.move_dj = 0;
    p.constraint = refuse_identity;
    const pattern_rec database[] = {p, {}};
    position(". . . . .\n. O . . .\n. . . . .\n. . . O .\n. . . . .\n");
    constraint_calls.clear();
    EXPECT_EQ(match_everywhere(database, BLACK).size(), 0U);
    EXPECT_EQ(
        match_everywhere(database, WHITE),
        (std::vector<report>{{1, 1, WHITE, 1, "constrained"}, {3, 3, WHITE, 1, "constrained"}}));
    // The constraint saw each placement's move point: below, then (after
    // the quarter turn) left of the anchor.
    ASSERT_EQ(constraint_calls.size(), 4U);
    const int expected[4][4] = {
        {0, 2, 1, WHITE}, {1, 1, 0, WHITE}, {0, 4, 3, WHITE}, {1, 3, 2, WHITE}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(constraint_calls[k].transformation, expected[k][0]);
        EXPECT_EQ(constraint_calls[k].move_i, expected[k][1]);
        EXPECT_EQ(constraint_calls[k].move_j, expected[k][2]);
        EXPECT_EQ(constraint_calls[k].colour, expected[k][3]);
    }
}

TEST(TransformOffset, AppliesTheTransformationAroundTheBase)
{
    // The offset (1, 2) around (10, 10) in each of the eight transformations.
    const point expected[8] = {{11, 12}, {12, 9}, {9, 8},   {8, 11},
                               {8, 9},   {9, 12}, {12, 11}, {11, 8}};
    for (int t = 0; t < 8; t++)
        EXPECT_EQ(transform_offset(1, 2, 10, 10, t), expected[t]) << "transformation " << t;
}

} // namespace
} // namespace stonewit
