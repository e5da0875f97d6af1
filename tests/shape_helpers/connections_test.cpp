// The helpers that value a move by the dragons it joins. White moves in every
// position; each case is checked with the board turned into all eight
// placements.
#include "helper_board.h"

namespace stonewit {
namespace {

using testing::expect_weight_in_every_placement;
using testing::helper_board;
using testing::helper_case;

// White's wide gap between the stone at (3, 3) and the stones at (3, 5) and
// (4, 5); the move at (4, 3) closes it unless a black wedge at (3, 4) or
// (4, 4) breaks through.
TEST(WideBreakHelper, IsWorthTheConnectionOnlyWhenTheWedgeFailsInBothOrders)
{
    // Each of the two wedges has a row where it alone breaks through, so a helper that read only
    // (3, 4) or only (4, 4) would still give 50 in one of the middle rows and be caught. The last
    // row is about liberties: every point round White's stones is black except (3, 4) and (4, 4).
    // If Black wedges at (3, 4), White's answer at (4, 4) would fill the last liberty of the
    // string it makes, so there is nothing worth joining and the value is 0. The first two boards
    // differ only in the white stone at (5, 4).
    const helper_case cases[] = {
        {"both wedges fail", wide_break_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X X . . . .\n"
         ". . X O . O . . .\n"
         ". . X * . O X . .\n"
         ". . . X . O X . .\n"
         ". . . . X X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the wedge above breaks through, the one beside fails", wide_break_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X X . . . .\n"
         ". . X O . O . . .\n"
         ". . X * . O X . .\n"
         ". . . X O O X . .\n"
         ". . . . X X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the wedge beside breaks through, the one above fails", wide_break_helper,
         ". . . . . . . . .\n"
         ". . . . . . X . .\n"
         ". . . X . O . . .\n"
         ". . X O . O . . .\n"
         ". . X * . O X . .\n"
         ". . . X X O X . .\n"
         ". . . . . X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"nothing to join: both sides dead", wide_break_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X X X . . .\n"
         ". . X O . O X . .\n"
         ". . X * . O X . .\n"
         ". . . X X X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
    };
    // The loop takes its length from the array, so a new position needs only a new row. The
    // drawing, with * on the move, is the whole position: no row relies on stones left by the row
    // before it.
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

// Each connection helper on a position where its test holds and one where it
// fails.
TEST(ConnectionHelpers, AreWorthTheConnectionOnlyWhenTheirReadingHolds)
{
    // The pairs turn on liberties. In the second row a black stone on the move would touch three
    // white stones and keep only (5, 4), while in the first row the black stone at (5, 4) backs it
    // up. When the stone to join is in atari, (3, 4) has black on three sides and only (4, 4)
    // left. The captured cut between three stones is stricter still: black stones at (4, 3) and
    // (4, 4) would have no liberty at all. In the row for the blocked stone that falls, White's
    // move leaves (4, 5) only the liberty (4, 6).
    const helper_case cases[] = {
        {"the opponent's cut beside his stone works", cut_beside_stone_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X O . . . .\n"
         ". . . O * . . . .\n"
         ". . . . X . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"his cutting stone would be captured", cut_beside_stone_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X O . . . .\n"
         ". . . O * O . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the cut next to the move works", neighbour_cut_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X O . . . .\n"
         ". . . O . * . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the stone to join is in atari", neighbour_cut_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . X . . . .\n"
         ". . . X O X . . .\n"
         ". . . O . * . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the opponent has cut already", neighbour_cut_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X O . . . .\n"
         ". . . O X * . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the stone of the diagonal survives", double_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . . * X . . .\n"
         ". . . . X O . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the stone of the diagonal is in atari", double_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . . * X . . .\n"
         ". . . . X O . . .\n"
         ". . . . . X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"a value left at 0", blocked_wedge_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . . * X . . .\n"
         ". . . . X O . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the opponent's stones hold", opponent_wedge_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . X * . . . .\n"
         ". . O . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the opponent's stones are captured", opponent_wedge_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . X * O . . .\n"
         ". . O . . . . . .\n"
         ". . . O . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"neither wedge breaks the protected connection", protected_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X O * . . . .\n"
         ". X O . . . . . .\n"
         ". . X O . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"a wedge captures the protected stones", protected_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X . . . . .\n"
         ". . X O * . . . .\n"
         ". X O . X . . . .\n"
         ". . X O . . . . .\n"
         ". . . X . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the cut between three stones works", three_stone_cut_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . X * O . . .\n"
         ". . . . O . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the cut would be captured", three_stone_cut_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . O O . . . .\n"
         ". . O X * O . . .\n"
         ". . . O O . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the move captures the stone beside it", capture_or_connect_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . O . . .\n"
         ". . . . X O . . .\n"
         ". . . . * X . . .\n"
         ". . . . . O . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the opponent's cut falls", capture_or_connect_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O O . . .\n"
         ". . . . . O . . .\n"
         ". . . . * X X . .\n"
         ". . . . . X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 20},
        {"the opponent can cut safely", threatened_cut_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X . . . . . .\n"
         ". X O . * . . . .\n"
         ". . . . . . . . .\n"
         ". . X O . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the far stone has two liberties", threatened_cut_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . O . * . . . .\n"
         ". . . . . . . . .\n"
         ". . X O X . . . .\n"
         ". . . X . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the blocked stone falls", block_then_connect_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X . O . . .\n"
         ". . . O * X . . .\n"
         ". . . X . O . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the blocked stone lives", block_then_connect_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . X . . .\n"
         ". . . O * X X . .\n"
         ". . . . . O . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"both wedges fail", connection_against_wedge_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . X . . .\n"
         ". . . . X O . . .\n"
         ". . . . * . . . .\n"
         ". . . X O . O X .\n"
         ". . . . X . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the stone beside has two liberties", connection_against_wedge_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . O . . .\n"
         ". . . . * . . . .\n"
         ". . . . O . O X .\n"
         ". . . . . . X . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the edge stones stand", edge_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . X O\n"
         ". . . . . . . . O\n"
         ". . . . . . . * .\n"
         ". . . . . . . . O\n"
         ". . . . . . . . X\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"our stones hold against the push", connection_against_push_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . X X . . .\n"
         ". . . . O O O . .\n"
         ". . . . * . . . .\n"
         ". . . X . O X . .\n"
         ". . . . . X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the stones above have one liberty", connection_against_push_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . X X X . .\n"
         ". . . X O O O X .\n"
         ". . . . * . X . .\n"
         ". . . X . O X . .\n"
         ". . . . . X . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the opponent's push stands", cut_exchange_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . X . . . . .\n"
         ". . . O . . . . .\n"
         ". . . . * X . . .\n"
         ". . . O . . . . .\n"
         ". . . X . . . . .\n"
         ". X . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 50},
        {"the exchange fails", cut_exchange_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . X . . .\n"
         ". X . X . . . . .\n"
         ". . . O . . . . .\n"
         ". . . . * X . . .\n"
         ". . . O . . . . .\n"
         ". . . X . . . . .\n"
         ". X . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
        {"the edge stones fall", edge_connection_helper,
         ". . . . . . . . .\n"
         ". . . . . . . . X\n"
         ". . . . . . . X O\n"
         ". . . . . . . X O\n"
         ". . . . . . . * .\n"
         ". . . . . . . . O\n"
         ". . . . . . . . X\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         WHITE, 0},
    };
    // Not every helper has a 50 and a 0 here. capture_or_connect_helper gives 50 or 20, and
    // blocked_wedge_connection_helper is held to 0 on the very board where
    // double_connection_helper gives 50. The failing row of edge_connection_helper is the last of
    // the table, away from its holding one: black stones added at (1, 8) and (3, 7) cut White's
    // two upper edge stones from three liberties to one, (4, 8). Stones far from the move count
    // too: the rows of cut_exchange_connection_helper differ only in black stones at (1, 5) and
    // (2, 1).
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

// White's living wall on the left and his stone at (4, 5) in atari beside
// the move, with Black's stones above and below the move, so that no wedge
// is read.
const char *weak_stone_beside_wall = ". . . . . . . . .\n"
                                     ". . . . . . . . .\n"
                                     ". . . . . . . . .\n"
                                     "O O O O X X . . .\n"
                                     ". O . O * O . . .\n"
                                     ". O . O X X . . .\n"
                                     "O O O O . . . . .\n"
                                     ". . . . . . . . .\n"
                                     ". . . . . . . . .\n";

// The helper is asked twice about the same board, and between the two questions only the status of
// the weak dragon changes. Any difference in the answer, 0 and then 50, therefore comes from that
// status and not from the stones. The wall needs no such edit: it encloses two separate spaces,
// (4, 0) with (5, 0) and (4, 2) with (5, 2).
TEST(RescueConnectionHelper, JoinsOnlyADeadOrCriticalDragonToAnotherOne)
{
    // t picks the placement and is also streamed into each check, so a failure tells which
    // placement broke.
    for (int t = 0; t < 8; t++) {
        // A new board for every placement matters here, because the loop body overwrites dragon,
        // which outlives b. The checks below read dragon with no other set-up call, so building
        // the board has to come first.
        const helper_board b(weak_stone_beside_wall, t);
        // at() takes a row and a column offset from the move as the board is drawn. The move is at
        // (4, 4), so (0, 1) is White's stone at (4, 5). The name fits the drawing only; on a
        // turned board the same stone can lie on another side of the move.
        const point east = b.at(0, 1);
        // If the dragon already counted as dead, the next check would no longer test an unsettled
        // one. ASSERT leaves the whole test at once, so the remaining placements are not tried
        // either.
        ASSERT_EQ(dragon[east.i][east.j].status, UNKNOWN) << t;
        // This must be asked before the status is changed below. The weak stone is on the board,
        // but with its status UNKNOWN joining it earns nothing.
        EXPECT_EQ(b.ask(rescue_connection_helper, WHITE), 0) << t;
        // The origin is what the stones of one dragon have in common, so it serves as the key for
        // finding them all. It is copied before the loop starts writing to the dragon entries.
        const point origin = dragon[east.i][east.j].origin;
        // The status is kept per point, so it is written at every point that shares the origin.
        // Changing only the entry of the east stone could leave one dragon with two different
        // statuses. The scan covers the whole board because the dragon lies elsewhere in each
        // placement.
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++)
                if (dragon[i][j].origin == origin)
                    dragon[i][j].status = DEAD;
        // Same board, same helper and same colour as the first question; only DEAD in place of
        // UNKNOWN lifts the value from 0 to 50.
        EXPECT_EQ(b.ask(rescue_connection_helper, WHITE), 50) << t;
    }
}

// The move on the edge between White's wall and his lone stone, Black's
// stone below it: the points above the move lie off the board, where the
// helper must find no stone and play no wedge.
const char *weak_stone_on_the_edge = ". . O O * O . . .\n"
                                     ". . O O X . . . .\n"
                                     ". . . . X . . . .\n"
                                     ". . . . X . . . .\n"
                                     ". . . . . . . . .\n"
                                     ". . . . . . . . .\n"
                                     ". . . . . . . . .\n"
                                     ". . . . . . . . .\n"
                                     ". . . . . . . . .\n";

// Gives a whole dragon the status, starting from any one of its stones. It needs a point on the
// board and dragons already worked out by building a helper_board. Only the status field is
// written, so whatever else is stored about the dragon stays as it was computed. The change is
// made in the global dragon table and not in the board object, so it must follow the construction
// of the board it is meant for.
void set_dragon_status(point p, int status)
{
    // p need not be the origin itself. For the wall on the edge the caller passes (0, 3), one of
    // four stones, and the origin leads to the other three.
    const point origin = dragon[p.i][p.j].origin;
    // There is no early exit: a dragon may be made of strings that do not touch, so matching
    // points can turn up anywhere on the board.
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                dragon[i][j].status = status;
}

// Both statuses are set by hand, so the test does not depend on how the four stones of the wall,
// which enclose no eye, would be judged. What is left to decide the value is how the helper deals
// with the row that would lie above the move.
TEST(RescueConnectionHelper, JoinsOnTheEdgeWithNothingBeyondTheBoard)
{
    // The eight placements bring the drawn top edge to each of the four sides of the board, so the
    // missing points are tried beyond the first and the last row and beyond the first and the last
    // column.
    for (int t = 0; t < 8; t++) {
        // The board is rebuilt each time, which also replaces the statuses written by hand for the
        // placement before.
        const helper_board b(weak_stone_on_the_edge, t);
        // One step to the left of the move at (0, 4) is (0, 3), a stone of the wall. This makes it
        // the living dragon that the weak one is joined to.
        set_dragon_status(b.at(0, -1), ALIVE);
        // One step to the right is the lone stone at (0, 5). The wall stays ALIVE after this call
        // only because the two are separate dragons; with a common origin this second write would
        // replace the first.
        set_dragon_status(b.at(0, 1), DEAD);
        // EXPECT lets the loop go on after a failure, so one run shows every side of the board on
        // which the value is wrong.
        EXPECT_EQ(b.ask(rescue_connection_helper, WHITE), 50) << t;
    }
}

// White's stones around Black's stone at (5, 8), which dies once White
// stands on the move.
const char *dead_stone_below_the_move = ". . . . . . . . .\n"
                                        ". . . . . . . . .\n"
                                        ". . . . . . . X O\n"
                                        ". . . . . . . . O\n"
                                        ". . . . . . . * .\n"
                                        ". . . . . . . O X\n"
                                        ". . . . . . . . O\n"
                                        ". . . . . . . . .\n"
                                        ". . . . . . . . .\n";

// Checks an effect of the helper beside its value: asking it changes the worm table. Black's stone
// at (5, 8) has white stones at (5, 7) and (6, 8) and one liberty, (4, 8). With White on the move
// at (4, 7), a black stone at (4, 8) would find (3, 8) and (4, 7) white and have no liberty
// either, so the stone cannot run. The helper then has to record the move as the point that
// attacks it.
TEST(EdgeConnectionHelper, MakesTheMoveTheAttackOfTheStoneItKills)
{
    // The attack point is a place on the board, so it is compared with the turned move in each
    // placement and not with a fixed point.
    for (int t = 0; t < 8; t++) {
        // Rebuilding the board here keeps an attack point recorded for the last placement from
        // being taken for the work of this one.
        const helper_board b(dead_stone_below_the_move, t);
        // One row down and one column right of the move at (4, 7) is Black's stone at (5, 8).
        const point a = b.at(1, 1);
        // Without this the last check would prove nothing, since an attack point that already was
        // the move would pass even if the helper wrote nothing.
        ASSERT_NE(worm[a.i][a.j].attack_point, b.move) << t;
        // This call is also what writes the attack point, so it has to stand between the two looks
        // at the worm table.
        EXPECT_EQ(b.ask(edge_connection_helper, WHITE), 50) << t;
        // The entry is read afresh from the global table. A copy of it taken before the helper was
        // asked would still hold the old attack point.
        EXPECT_EQ(worm[a.i][a.j].attack_point, b.move) << t;
    }
}

} // namespace
} // namespace stonewit
