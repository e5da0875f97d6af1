// The helpers about cuts, blocks and the strings at stake beside them. White
// moves in every position; each case is checked in all eight placements.
#include "helper_board.h"

namespace stonewit {
namespace {

using testing::expect_weight_in_every_placement;
using testing::helper_case;

// A value above 0 does not mean the same outcome for every helper. Black's answer being captured
// is worth 50 to corner_atari_helper and edge_keeps_attack_helper but 0 to corner_block_helper,
// which gives its 50 when the answer stands. Distance works both ways too: with Black's only stone
// at (0, 0) and the move at (8, 8), lonely_wedge_helper gives 50 and distant_cut_helper gives 0.
// Most helpers here give 50 or 0; edge_hane_helper has three steps, 50 beside an unsettled group,
// 35 beside a living one and 30 when the hane merely stands.
TEST(CutHelpers, GiveTheValueOnlyWhenTheExchangeGoesAsTheShapePromises)
{
    // Many neighbouring rows differ by a stone or two, and those stones decide the value. For
    // edge_push_attack_helper a black stone at (1, 4) takes White's stone at (2, 4) from three
    // liberties to two, and 50 becomes 0. For lonely_wedge_helper, with White at (8, 9) in both,
    // moving Black's stone from (0, 0) to (5, 8), three rows above the move, does the same. For
    // corner_cut_helper a white stone at (5, 4) is enough to link (5, 3) to the stones on the
    // right. In the first row of corner_atari_helper the move itself fills the last liberty of (5,
    // 4).
    const helper_case cases[] = {
        {"his extension beside the block has room", cutting_wedge_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . O . . . . .\n"
         ". . O . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"his extension beside the block is captured", cutting_wedge_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . O . O . . .\n"
         ". . O . . . O . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the string above stays in atari", cut_keeps_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . O X . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the string above escapes", cut_keeps_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . X . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the cut holds", cut_holds_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the cutting stone is captured", cut_holds_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * X . . .\n"
         ". . . . X . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"his last stone falls", corner_block_attack_helper,
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . . . O . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"his last stone lives", corner_block_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the opponent is far and the point beside is empty", lonely_wedge_helper,
         "X . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . * . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n",
         WHITE, 50},
        {"the opponent is far and his wedge stands", lonely_wedge_helper,
         "X . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . * O . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n",
         WHITE, 50},
        {"the opponent is far and his wedge is captured", lonely_wedge_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . * O .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the opponent is near", lonely_wedge_helper,
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . X . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . * O . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n",
         WHITE, 0},
        {"he can still cut safely", distant_cut_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . X . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"his cut would be unsafe", distant_cut_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . . * . . . .\n"
         ". . . . O . X . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the opponent is too far", distant_cut_helper,
         "X . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . * . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n"
         ". . . . . . . . . . . . .\n",
         WHITE, 0},
        {"his push is captured", block_or_seal_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . O . . . . . .\n"
         ". O . . * . . . .\n"
         ". . O . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the block leaves him no safe move", block_or_seal_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . O . . .\n"
         ". . . . O . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"he pushes and extends safely", block_or_seal_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the string below is in atari", corner_atari_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . O X O . . .\n"
         ". . . . O . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"his answer is captured", corner_atari_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . O . . . . .\n"
         ". . O . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"nothing falls", corner_atari_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the stone beside falls", diagonal_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . X X . . .\n"
         ". . . . * O . . .\n"
         ". . . . . X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"nothing falls", diagonal_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . X . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the diagonal stone falls", diagonal_keeps_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . O . * . . . .\n"
         ". . O X . . . . .\n"
         ". . . O . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the diagonal stone escapes", diagonal_keeps_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . X . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the weak stone and the other are apart", corner_cut_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * O . . .\n"
         ". . X O . . . . .\n"
         ". . . X . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the two are one dragon", corner_cut_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * O . . .\n"
         ". . X O O O . . .\n"
         ". . . X . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"his answer stands", corner_block_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . X O . . . .\n"
         ". . . . X . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"his answer is captured", corner_block_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . O . . .\n"
         ". . . . * . O . .\n"
         ". . . X O . . . .\n"
         ". . . . X . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"his answer is captured", edge_keeps_attack_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . O . . . . .\n"
         ". . . . O . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"his answer stands", edge_keeps_attack_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"our stone beside an unsettled group", edge_hane_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . X O * . . . .\n"
         ". . . X . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"our stone beside a living group", edge_hane_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         "X X X X O . . . .\n"
         "O O O O * . . . .\n"
         "O . O . . . . . .\n"
         "O O O . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 35},
        {"the hane stands, his stone lives", edge_hane_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 30},
        {"the stone above stands", edge_cut_holds_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the stone above is captured", edge_cut_holds_helper,
         ". . . . . . . . .\n"
         ". . . . X . . . .\n"
         ". . . . O X . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the point above is empty", edge_cut_holds_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the pushed string falls", edge_push_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . O X . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the string behind is short of liberties", edge_push_attack_helper,
         ". . . . . . . . .\n"
         ". . . . X . . . .\n"
         ". . . . O . . . .\n"
         ". . . O X . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"he can extend safely", edge_block_safety_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"his extension would be unsafe", edge_block_safety_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . O . . .\n"
         ". . . . . . O . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the move and the next kill", critical_edge_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . O O . . . . .\n"
         ". . . X . . . . .\n"
         ". . O . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"neither kills nor a critical group", critical_edge_attack_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X . . . . .\n"
         ". . . . * . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"an unsettled critical stone", unsettled_critical_group_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . X . . .\n"
         ". . . . * O . . .\n"
         ". . . . . X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"a settled stone", unsettled_critical_group_helper,
         "X . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . * O . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
    };
    // The rows do not depend on their order, since each one draws its whole board. They also mix
    // sizes: a row has no field for the size, and some boards are drawn with thirteen lines of
    // thirteen points, others with nine of nine. When tracing a failure, look at the helper as
    // well as the name of the case, because names repeat: "nothing falls" stands for both
    // corner_atari_helper and diagonal_attack_helper, and "his answer is captured" for three
    // helpers with different values. A new row needs exactly one * for the move, as the others
    // have.
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

} // namespace
} // namespace stonewit
