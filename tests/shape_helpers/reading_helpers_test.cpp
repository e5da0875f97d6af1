// The helpers that weigh a move by what a short sequence from it captures.
// White is the own colour; every case is checked in all eight placements.
#include "helper_board.h"
#include "patterns/helpers.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::expect_weight_in_every_placement;
using testing::helper_board;
using testing::helper_case;
using testing::TEST_PATTERN_VALUE;

// An entry holds a description, the helper to ask, the diagram, the own colour and the weight
// expected; * marks the move and stands at (3, 3), the middle of the diagram. Where a diagram
// comes twice with one stone taken away, that stone decides the result. In CD10 White's stone at
// (2, 4) leaves the black stone at (3, 4) two liberties, (3, 3) and (3, 5), and the weight is 50;
// without it (2, 4) is a third liberty and the weight is 0. Keep such pairs one stone apart, or
// the zero no longer shows which condition failed.
const helper_case reading_cases[] = {
    {"CD10: after White's atari at the move and Black's extension, the stone below can be captured",
     two_weak_strings_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . O . .\n"
     ". . . * X . .\n"
     ". . . X O . .\n"
     ". . . . . . .\n"
     ". . . O . . .\n",
     WHITE, 50},
    {"CD10: without White's stone above it, neither black stone has two liberties",
     two_weak_strings_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * X . .\n"
     ". . . X O . .\n"
     ". . . . . . .\n"
     ". . . O . . .\n",
     WHITE, 0},
    {"EC26: Black's block at the move is safe and leaves his stone above safe",
     safe_blocking_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . X X . .\n"
     ". . . * . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD24: after the wedge and Black's atari, both black stones can be captured",
     wedge_captures_both_helper,
     ". . . . . . .\n"
     ". . . O . . .\n"
     ". O . . . . .\n"
     ". . X * X O .\n"
     ". . O . O . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD24: without White's stone two above, the black stone on the left escapes",
     wedge_captures_both_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". O . . . . .\n"
     ". . X * X O .\n"
     ". . O . O . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD27: Black cannot play at the move (suicide), so the stone's value counts",
     unrescuable_stone_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . O O . . .\n"
     ". . O * O . .\n"
     ". . . O . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD29: after the exchange the stone beside the move is captured",
     capture_after_exchange_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . O .\n"
     ". . . * X . .\n"
     ". . . . . . .\n"
     ". . . . O O .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD29: without White's stone diagonally above it, the stone escapes",
     capture_after_exchange_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * X . .\n"
     ". . . . . . .\n"
     ". . . . O O .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD32: once White fills the ko below, the move captures the stone below it",
     capture_after_ko_fill_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * . . .\n"
     ". . . X O . .\n"
     ". O . O . O .\n"
     ". . . X O X .\n",
     WHITE, 50},
    {"CD32: no black stone for the move to capture", capture_after_ko_fill_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * . . .\n"
     ". . . . O . .\n"
     ". O . O . O .\n"
     ". . . X O X .\n",
     WHITE, 0},
    {"CD33: after the two exchanges White's stone two above can be captured",
     capture_after_two_exchanges_helper,
     ". . . . . . .\n"
     ". . . X O . X\n"
     ". . . X . . X\n"
     ". . . * . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD33: without Black's stone beside it, it cannot", capture_after_two_exchanges_helper,
     ". . . . . . .\n"
     ". . . . O . X\n"
     ". . . X . . X\n"
     ". . . * . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD40: the black stone below has two liberties and the point above stays empty",
     short_of_liberties_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * . . .\n"
     ". . O X . . .\n"
     ". . . O . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD40: without White's stone beside it, the black stone has three liberties",
     short_of_liberties_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * . . .\n"
     ". . . X . . .\n"
     ". . . O . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD41: after the sequence Black's stones at and below the move are captured",
     cut_off_capture_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . O . . .\n"
     ". . . * O X .\n"
     ". . . X . . .\n"
     ". . O O . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD41: without White's stone above the move, they escape", cut_off_capture_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * O X .\n"
     ". . . X . . .\n"
     ". . O O . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD43: with the move behind White's stone, the black stones to the right can be captured",
     capture_after_reply_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * O X .\n"
     ". . . . . X O\n"
     ". . . . . O O\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD43: without White's stone beside the move, they escape", capture_after_reply_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * . X .\n"
     ". . . . . X O\n"
     ". . . . . O O\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD47: the move makes the black stone beside it capturable", capture_threat_beside_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . X O . . .\n"
     ". O X * . . .\n"
     ". . O . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD47: without Black's stone above it, the stone beside the move was capturable already",
     capture_threat_beside_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . O . . .\n"
     ". O X * . . .\n"
     ". . O . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD51: the move makes the black stone above it capturable", capture_threat_above_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . O X . . .\n"
     ". O . * . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD51: without White's stone diagonally up, the stone above escapes",
     capture_threat_above_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . X . . .\n"
     ". O . * . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD48: the black stone in atari cannot escape after the move", atari_string_stays_lost_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * . . .\n"
     ". . . O X O .\n"
     ". . . . O . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD48: without White's stone below the move, the black stone has two liberties",
     atari_string_stays_lost_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * . . .\n"
     ". . . . X O .\n"
     ". . . . O . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD54: White's stone at the black stone's other liberty would be in atari",
     unfillable_liberty_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * X . .\n"
     ". . O X . . .\n"
     ". . . O X . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD54: without Black's stone beside the move, it would not", unfillable_liberty_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . * . . .\n"
     ". . O X . . .\n"
     ". . . O X . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD55: the move makes the black stone beside it capturable", weakens_neighbour_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . O . . .\n"
     "O . X * . . .\n"
     ". O X . . . .\n"
     "X . O . . . .\n"
     ". . X . . . .\n",
     WHITE, 50},
    {"CD55: without White's stone above, the stone escapes", weakens_neighbour_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     "O . X * . . .\n"
     ". O X . . . .\n"
     "X . O . . . .\n"
     ". . X . . . .\n",
     WHITE, 0},
    {"ED76: after the move White's stones two to the right and the black stone above can be "
     "captured",
     double_threat_helper,
     ". . . . . X .\n"
     ". . . . . X .\n"
     ". . . O X O .\n"
     ". . . * . O .\n"
     ". . . X . . X\n"
     ". . . . . X .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"ED76: without Black's stone at the top, White's stones live", double_threat_helper,
     ". . . . . . .\n"
     ". . . . . X .\n"
     ". . . O X O .\n"
     ". . . * . O .\n"
     ". . . X . . X\n"
     ". . . . . X .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD83: the black stone two above is dead; after the exchange the stone beside the move falls",
     dead_group_capture_helper,
     ". . . . . O .\n"
     ". O . X . . .\n"
     ". . . . . . .\n"
     ". O X * . O .\n"
     ". . . O . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD83: without White's stone at the top, the black stone above is not dead",
     dead_group_capture_helper,
     ". . . . . . .\n"
     ". O . X . . .\n"
     ". . . . . . .\n"
     ". O X * . O .\n"
     ". . . O . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD91: Black's move diagonally up leaves White's stone two above lost",
     opponent_move_kills_helper,
     ". . . . . . .\n"
     ". . . O X . .\n"
     "X . . . X . .\n"
     ". . . * . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD91: no stone two above the move", opponent_move_kills_helper,
     ". . . . . . .\n"
     ". . . . X . .\n"
     "X . . . X . .\n"
     ". . . * . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD69: the white group beside is weak, and Black's answer diagonally up is captured",
     weak_group_capture_helper,
     ". . . . . . .\n"
     ". . . O O . .\n"
     ". . . . . X .\n"
     ". . X * X O O\n"
     ". . . . O . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 50},
    {"CD69: without White's stone at the top, Black's answer escapes", weak_group_capture_helper,
     ". . . . . . .\n"
     ". . . O . . .\n"
     ". . . . . X .\n"
     ". . X * X O O\n"
     ". . . . O . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"EC26: after Black's block the white stone diagonally up can be captured",
     safe_blocking_helper,
     ". . . . . . .\n"
     ". . X . . . .\n"
     ". X O X X . .\n"
     ". . . * . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD27: Black can play at the move, and the stone diagonally up can be saved",
     unrescuable_stone_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . O O . . .\n"
     ". . O * . . .\n"
     ". . . O . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD65: the atari captures the stone whatever Black does; a lone stone counts 20 less",
     edge_atari_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . O O .\n"
     ". . . * X . .\n"
     ". . . . O . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 30},
    {"CD65: Black's extension escapes", edge_atari_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . O . .\n"
     ". . . * X . .\n"
     ". . . . O . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, -20},
    {"CD53: the stone beside the move has more than two liberties", net_capture_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . X * X . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
    {"CD53: the stone beside the move can be captured already", net_capture_helper,
     ". . . . . . .\n"
     ". . . . . . .\n"
     ". . . . O . .\n"
     ". . X * X . .\n"
     ". . . . O . .\n"
     ". . . . . . .\n"
     ". . . . . . .\n",
     WHITE, 0},
};

// A zero can come from a condition that fails before the sequence starts or from a sequence that
// ends in an escape, and the table has both. In CD47 the black string at (2, 2) and (3, 2) has
// three liberties and White's move leaves two, which earns 50; with (2, 2) gone the single stone
// has two liberties before the move, is capturable already and earns 0. In CD65 20 comes off
// either way: 50 - 20 = 30 when the stone falls and 0 - 20 = -20 when it escapes, so a weight
// below zero is a valid answer.
TEST(ReadingHelpers, WeighTheMoveByWhatTheSequenceCaptures)
{
    // One expected weight has to hold in all eight placements, so a position whose result hangs on
    // the order in which points are visited cannot go into the table. That is why both entries for
    // the net helper, CD53, expect 0 and its full value is checked in the next test. The two CD27
    // entries stand apart but belong together: in the first all four neighbours of the move are
    // white, so a black stone there would have no liberty; in the second (3, 4) is empty and Black
    // can play.
    for (const helper_case &c : reading_cases)
        expect_weight_in_every_placement(c);
}

// The weight differs between placements of one diagram, so two placements are asked one by one and
// the other six are left out. Unmirrored, the stone at (3, 4) has White above and below it, which
// leaves (3, 3) and (3, 5) as its liberties; that keeps it within the limit of two on which the
// first CD53 entry fails. Black's stone at (4, 5) touches (3, 5), so an extension there joins it,
// a help that the stone in the second CD53 entry, capturable already, does not have.
TEST(ReadingHelpers, TheNetTakesTheFirstLibertyTheLibertyWalkFinds)
{
    // Black's stone right of the move has two liberties, the move and the
    // point beyond it, and cannot be captured. Black's answer goes to the
    // first liberty the walk over his string finds: with the board mirrored
    // left to right that is the point beyond, and after it White captures the
    // stone left of the move. Unmirrored the walk finds the move first, where
    // Black cannot answer, and the helper gives nothing.
    const char *diagram = ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . . O . .\n"
                          ". . X * X . .\n"
                          ". O . O O X .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n";
    // Placement 7 is the mirrored one. Column c goes to 6 - c, so the stone with two liberties
    // sits at (3, 2), the move stays at (3, 3) and the point beyond is (3, 1), which the walk
    // meets before the move. That point is empty, so White's move, Black's answer and White's
    // capture on the other side can be played out in that order. No value is passed to ask here,
    // and the weight that comes back is the full TEST_PATTERN_VALUE.
    EXPECT_EQ(helper_board(diagram, 7).ask(net_capture_helper, WHITE), TEST_PATTERN_VALUE);
    // Placement 0 is the diagram as drawn: the walk meets (3, 3) before (3, 5), and White has just
    // played at (3, 3). The helper does not go on to the second liberty when the first cannot be
    // played, so the answer is 0 although the stones stand as in placement 7. The two lines
    // together fix the order of the walk. A change in how liberties are collected can turn both
    // results round without any change in what can be captured, so they have to be looked at as a
    // pair.
    EXPECT_EQ(helper_board(diagram, 0).ask(net_capture_helper, WHITE), 0);
}

} // namespace
} // namespace stonewit
