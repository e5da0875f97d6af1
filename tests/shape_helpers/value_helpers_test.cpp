// The helpers that weigh a move from the worm and dragon records, from ko
// points and from the connections it makes. White is the own colour.
#include "helper_board.h"
#include "patterns/helpers.h"
#include "reading/move_effects.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::expect_weight_in_every_placement;
using testing::helper_board;
using testing::helper_case;
using testing::TEST_PATTERN_VALUE;

// Sets a field in every record of the dragon at p.
template <class Change> void change_dragon_records(point p, Change change)
{
    // The dragon's data is stored once per stone. Changing a single record would leave the others
    // with the old values, and the result would depend on which stone a helper looks up. Any stone
    // of the dragon will do for p, since the origin is what the walk compares.
    const point origin = dragon[p.i][p.j].origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                change(dragon[i][j]);
}

// In ED25 the string beside the move is Black's, and each liberty above two takes 20 off the
// pattern's value. White's stones above and below leave it (3, 1) and (3, 3), worth the full
// value; taking one away costs 20, taking both away costs 40. In ED46 the string is White's own,
// two points from the move: with three liberties it earns 120, with a fourth at (4, 1) nothing.
TEST(ValueHelpers, TheFewerLibertiesTheStringBesideTheMoveHasTheMoreTheMoveIsWorth)
{
    const helper_case cases[] = {
        {"ED25: two liberties", edge_liberties_value_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . O . . . .\n"
         ". . X * . . .\n"
         ". . O . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, TEST_PATTERN_VALUE},
        {"ED25: three liberties", edge_liberties_value_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . O . . . .\n"
         ". . X * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, TEST_PATTERN_VALUE - 20},
        {"ED25: four liberties", edge_liberties_value_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . X * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, TEST_PATTERN_VALUE - 40},
        {"ED46: a string without eyes and with three liberties", eyeless_string_value_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". O . * . . .\n"
         ". X . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 120},
        {"ED46: a string with four liberties", eyeless_string_value_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". O . * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 0},
    };
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

// The three liberties stay fixed and the eye count is written into the records by hand, so the
// weight can change for no other reason.
TEST(ValueHelpers, AStringWithThreeLibertiesIsWorthLessTheMoreEyesItsDragonHas)
{
    const char *diagram = ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". O . * . . .\n"
                          ". X . . . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n";
    // Indexed by genus: 45 comes off for each of the first two eyes, 120, 75, 30, and a third eye
    // takes off nothing more.
    const int weight_by_genus[] = {120, 75, 30, 30};
    for (int genus = 0; genus < 4; genus++) {
        // Built again for each genus, so that the records start from the analysis and not from the
        // round before.
        const helper_board where(diagram, 3);
        change_dragon_records(where.at(0, -2), [&](dragon_data &d) { d.genus = genus; });
        EXPECT_EQ(where.ask(eyeless_string_value_helper, WHITE), weight_by_genus[genus])
            << "genus " << genus;
    }
}

// Cutting strength is written by hand and the stones stay the same, so the three weights can be
// compared directly. The board is asked twice, with a pattern value that is too high to matter and
// with one that is lower than any of the weights.
TEST(ValueHelpers, ACuttingStoneIsWorthMoreTheMoreItCutsAndTheSmallerItIs)
{
    // Black's two stones above the move have five liberties; the point
    // beside the move is empty.
    const char *diagram = ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . X X . .\n"
                          ". . . * . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n";
    // The weights come to 16, 73 and 90 for cutstone 0, 1 and 2. Leave them as sums, so that the
    // part that depends on the string can be told from the fixed part.
    const int weight_by_cutstone[] = {8 * 2, 4 * 2 + 65, 2 + 88};
    for (int cutstone = 0; cutstone < 3; cutstone++) {
        const helper_board where(diagram, 6);
        const point q = where.at(-1, 0);
        // The record written is the one straight above the move, at (2, 3) in the unturned
        // diagram; the record of the second black stone keeps what the analysis gave it.
        worm[q.i][q.j].cutstone = cutstone;
        // The 200 lies above all three weights, so none of them is cut short here.
        EXPECT_EQ(where.ask(cutting_stone_size_helper, WHITE, 200), weight_by_cutstone[cutstone])
            << "cutstone " << cutstone;
        // All three weights are above 10, so the cap has to show in each round.
        EXPECT_EQ(where.ask(cutting_stone_size_helper, WHITE, 10), 10)
            << "capped by the pattern's value";
    }
    // With two liberties the stones above are no cutting stones worth
    // anything; with three beside the move neither.
    const helper_case cases[] = {
        {"CD12: the stones above have two liberties", cutting_stone_size_helper,
         ". . . . . . .\n"
         ". . . O O . .\n"
         ". . O X X O .\n"
         ". . . * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 0},
        {"CD12: the stone beside the move has three liberties", cutting_stone_size_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . X X . .\n"
         ". . . * X . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 0},
    };
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

// White captures the lone black stone above the move at the move, a ko.
const char *const ko_on_both_sides = ". . . . . . .\n"
                                     ". . . O . . .\n"
                                     ". . O X O . .\n"
                                     ". . X * X X .\n"
                                     ". . . X O . .\n"
                                     ". . . . . . .\n"
                                     ". . . . . . .\n";

// With White's stone at (1, 3), the black stone at (2, 3) has the move as its last liberty. White
// captures it there, and her new stone has only the emptied point as a liberty: a ko. Without (1,
// 3) the black stone has two liberties, nothing is captured, and White's stone at the move would
// have none. CD17 turns this round: Black's stone at (4, 2) puts White's lone stone at (3, 2) in
// atari at the move, and with (4, 2) empty that stone has a second liberty.
TEST(ValueHelpers, TheKoConnectionsCountOnlyAtAKoPointThatWeCanTakeSafely)
{
    const helper_case cases[] = {
        {"CD16: the ko point joins the dragons around it", ko_double_connection_helper,
         ko_on_both_sides, WHITE, TEST_PATTERN_VALUE},
        {"CD16: without White's stone at the top the black stone has two liberties: no ko",
         ko_double_connection_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . O X O . .\n"
         ". . X * X X .\n"
         ". . . X O . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 0},
        {"CD17: White connects at the ko point of his lone stone", ko_connection_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". X X O . . .\n"
         ". X O * O . .\n"
         ". O X O . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 40},
        {"CD17: no ko shape at the move", ko_connection_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". X X O . . .\n"
         ". X O * O . .\n"
         ". O . O . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 0},
    };
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

TEST(ValueHelpers, TheKoGateLooksAtTheMoveOnlyNotAtTheConnectionsAroundIt)
{
    // The same connections with the ko shape gone: the black stone above
    // the move captured, so the move is an ordinary point.
    const helper_board ko(ko_on_both_sides, 0);
    const point m = ko.move;
    // The mark must be there to begin with, or the zeros below would not show that clearing it
    // matters.
    ASSERT_NE(worm[m.i][m.j].ko_mark, 0);
    // No stone is moved, just the mark is cleared. The double connection earns the full value on
    // this diagram in the test above, so the 0 comes from the mark alone.
    worm[m.i][m.j].ko_mark = 0;
    EXPECT_EQ(ko.ask(ko_double_connection_helper, WHITE), 0);
    EXPECT_EQ(ko.ask(ko_connection_helper, WHITE), 0);
}

// The position is one where the double connection helper gives the full value, so the 0 is not for
// want of a ko or of stones to cut.
TEST(ValueHelpers, TheSnapbackCutHelperWeighsNothing)
{
    const helper_board where(ko_on_both_sides, 0);
    EXPECT_EQ(where.ask(snapback_cut_helper, WHITE), 0);
}

// An eye counts as two half eyes. Genus 1 with two half eyes makes 2 + 2 = 4, genus 2 with none
// makes 4 + 0 = 4, and both earn the full value; genus 1 with one half eye makes 3 and earns
// nothing. The last two cases reach four but lack a half eye on one side of the wall.
TEST(ValueHelpers, TwoHalfEyesBesideTheMoveCountOnlyForADragonWithFourHalfEyesInAll)
{
    // White's wall below the move; the half eyes are written by hand.
    const char *diagram = ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . * . . .\n"
                          ". . . O . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n";
    struct eyes {
        int genus, half_eyes;
        bool left_half_eye, right_half_eye;
        int weight;
    };
    const eyes cases[] = {
        {1, 2, true, true, TEST_PATTERN_VALUE},
        {2, 0, true, true, TEST_PATTERN_VALUE},
        {1, 1, true, true, 0},
        {1, 2, true, false, 0},
        {1, 2, false, true, 0},
    };
    for (const eyes &c : cases)
        for (int t : {0, 1, 4}) {
            const helper_board where(diagram, t);
            // The counts are written after the board is built, because building it runs the
            // analysis that fills these records.
            change_dragon_records(where.at(1, 0), [&](dragon_data &d) {
                d.genus = c.genus;
                d.half_eyes = c.half_eyes;
            });
            const point left = where.at(1, -1);
            const point right = where.at(1, 1);
            // A missing half eye is written as 0 on the left and as FALSE_EYE on the right, so
            // both ways of not being a half eye are tried.
            half_eye_table[left.i][left.j].kind = c.left_half_eye ? HALF_EYE : 0;
            half_eye_table[right.i][right.j].kind = c.right_half_eye ? HALF_EYE : FALSE_EYE;
            EXPECT_EQ(where.ask(two_half_eyes_at_stake_helper, WHITE), c.weight)
                << "genus " << c.genus << ", half eyes " << c.half_eyes << ", placement " << t;
        }
}

// The helper tries a black stone on the point above the move. In the second case White at (1, 3),
// (2, 4) and the move leaves that stone one liberty, (2, 2), and it can be captured; in the third
// White already stands there, so it cannot be played. Both give 0. On an empty board the wedges
// survive and the full value comes back though there are no stones to connect.
TEST(ValueHelpers, TheWedgeBetweenOpponentStonesKeepsTheConnectionWhenItSurvives)
{
    const helper_case cases[] = {
        {"CD59: Black's wedges above and beside the move survive; nothing to join",
         wedge_keeps_connection_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, TEST_PATTERN_VALUE},
        {"CD59: Black's wedge above the move can be captured", wedge_keeps_connection_helper,
         ". . . . . . .\n"
         ". . . O . . .\n"
         ". . . . O . .\n"
         ". . . * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 0},
        {"CD59: Black's wedge cannot be played", wedge_keeps_connection_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . O . . .\n"
         ". . . * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 0},
        {"CD61: the same one row further down", wedge_keeps_connection_below_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . O . . .\n"
         ". . . * O . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, 0},
        {"CD61: the same one row further down, nothing in the way",
         wedge_keeps_connection_below_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         WHITE, TEST_PATTERN_VALUE},
    };
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

TEST(ValueHelpers, TheWedgeWeighsTheConnectionOfTheStonesAroundIt)
{
    // Black's wedges at A and B survive; White's weak stones diagonally up
    // and beside the move are then worth their connection, capped by the
    // pattern's value.
    const char *diagram = ". . . . . . . . .\n"
                          ". . . X X X . . .\n"
                          ". . X . . . . . .\n"
                          ". X . O . . . . .\n"
                          ". X . . * O . . .\n"
                          ". X . . . . . . .\n"
                          ". . X . . . . . .\n"
                          ". . . X X X . . .\n"
                          ". . . . . . . . .\n";
    for (int t = 0; t < 8; t++) {
        const helper_board where(diagram, t);
        // The expected weight is taken from the same board with the move itself as the third
        // point, so the test follows the pair's value if the valuation changes.
        const int connection = dragon_pair_value(where.at(-1, -1), where.at(0, 1), where.move);
        // The connection must be worth more than 10, or the lower of the two pattern values would
        // not be a cap. A failure here ends the test at once.
        ASSERT_GT(connection, 10);
        // With 10 the pattern's value is the smaller and is returned; 1000 leaves room for the
        // connection's own value.
        for (int value : {10, 1000})
            EXPECT_EQ(where.ask(wedge_keeps_connection_helper, WHITE, value),
                      std::min(value, connection))
                << "placement " << t << ", value " << value;
    }
}

// The two diagrams differ in White's stone at (5, 3). With it, a black stone at (5, 4) has White
// above, below and to the left, and (5, 5) is its one liberty, so it would be captured. Without it
// (5, 3) is a second liberty, the black stone holds, and White's move earns nothing for the
// connection.
TEST(ValueHelpers, TheMoveIsWorthTheConnectionWhenItLeavesTheOpponentNoSafeMoveBetween)
{
    const helper_case cases[] = {
        {"CD87: Black's stone below the move would be captured", denies_safe_reply_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X . X . . .\n"
         ". . X . O . X . .\n"
         ". . X . * . X . .\n"
         ". . X O . . X . .\n"
         ". . X . O . X . .\n"
         ". . . X . X . . .\n"
         ". . . . . . . . .\n",
         WHITE, TEST_PATTERN_VALUE},
        {"CD87: Black can play below the move safely", denies_safe_reply_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X . X . . .\n"
         ". . X . O . X . .\n"
         ". . X . * . X . .\n"
         ". . X . . . X . .\n"
         ". . X . O . X . .\n"
         ". . . X . X . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
    };
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

} // namespace
} // namespace stonewit
