// The Fuseki Player: first stones in empty corners, answers to lone corner
// stones, side extensions and the end of the opening, on positions analysed
// as move generation analyses them.
#include "analysis/dragon.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/game.h"
#include "board/random.h"
#include "board/trace.h"
#include "diagram.h"
#include "generators/fuseki.h"
#include "generators/generators.h"
#include "generators/genmove.h"
#include "generators/new_game.h"
#include "reading_check.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace stonewit {
namespace {

using testing::setup_empty_board;
using testing::setup_position;
using testing::vertex;
using testing::vertex_text;

struct proposal {
    point move;
    int value;
    int result;
};

// The analysis the driver runs before its generators.
void analyse_for(int colour)
{
    prepare_analysis();
    if (make_worms())
        analyse_dragons();
    estimate_moyo(colour);
}

// The generator's call as the driver makes it first: best value -1, tie count 2.
proposal propose(int colour)
{
    proposal p{NO_POINT, -1, 0};
    int tie_count = 2;
    p.result = testing::restoring(
        [&] { return find_fuseki_move(p.move.i, p.move.j, p.value, tie_count, colour); });
    return p;
}

proposal analyse_and_propose(int colour)
{
    analyse_for(colour);
    return propose(colour);
}

// The generator's call with its own traces captured.
proposal propose_traced(int colour, std::string &traced)
{
    const unsigned saved = trace_mask;
    trace_mask = TRACE_GENERAL;
    ::testing::internal::CaptureStderr();
    const proposal p = propose(colour);
    traced = ::testing::internal::GetCapturedStderr();
    trace_mask = saved;
    return p;
}

// The corner bit of the board quarter that holds p.
int quarter_of(point p)
{
    const int half = board_size / 2;
    return (p.i < half ? 1 : 4) * (p.j < half ? 1 : 2);
}

// Proposals for colour in count fresh games from the analysed position, one
// seeded stream of random numbers for all of them.
template <class Each> void in_fresh_games(int count, int colour, Each each)
{
    engine_srand(2026);
    for (int k = 0; k < count; k++) {
        reset_fuseki();
        each(propose(colour));
    }
}

// A stone at the same corner code in each of the four corners.
void put_in_every_corner(int code, int colour)
{
    for (int corner : {CORNER_LOW_LOW, CORNER_LOW_HIGH, CORNER_HIGH_LOW, CORNER_HIGH_HIGH}) {
        const point p = corner_code_point(corner, code);
        board[p.i][p.j] = static_cast<unsigned char>(colour);
    }
}

void put(const char *where, int colour)
{
    const point p = vertex(where);
    board[p.i][p.j] = static_cast<unsigned char>(colour);
}

TEST(CornerCodes, EachCornerTurnsTheFirstCornersView)
{
    setup_empty_board(19);
    struct Case {
        int corner;
        const char *three_four; // code 304
        const char *nine_four;  // code 904, toward the next corner of the cycle
    };
    const Case cases[] = {{CORNER_LOW_LOW, "D17", "D11"},
                          {CORNER_LOW_HIGH, "R16", "L16"},
                          {CORNER_HIGH_LOW, "C4", "J4"},
                          {CORNER_HIGH_HIGH, "Q3", "Q9"}};
    for (const Case &c : cases) {
        EXPECT_EQ(vertex_text(corner_code_point(c.corner, 304)), c.three_four) << c.corner;
        EXPECT_EQ(vertex_text(corner_code_point(c.corner, 904)), c.nine_four) << c.corner;
        for (int code : {101, 304, 617, 1404, 1919})
            EXPECT_EQ(corner_code(c.corner, corner_code_point(c.corner, code)), code) << c.corner;
    }
}

TEST(NineteenOpening, BlacksFirstMoveTakesCornerTwoByTheLargeWeights)
{
    setup_empty_board(19);
    analyse_for(BLACK);
    std::map<std::string, int> drawn;
    const int games = 2000;
    in_fresh_games(games, BLACK, [&](proposal p) {
        EXPECT_EQ(p.result, 1);
        EXPECT_EQ(p.value, 87);
        drawn[vertex_text(p.move)]++;
    });
    // 3-3, 3-4, 4-3, 4-4, 5-3, 3-5, 5-4, 4-5 of the upper right corner.
    const std::map<std::string, int> weights = {{"R17", 15}, {"R16", 15}, {"Q17", 15}, {"Q16", 35},
                                                {"P17", 5},  {"R15", 5},  {"P16", 5},  {"Q15", 5}};
    ASSERT_EQ(drawn.size(), weights.size());
    for (const auto &[where, weight] : weights) {
        const int expected = games * weight / 100;
        EXPECT_NEAR(drawn[where], expected, expected / 4) << where;
    }
}

// A stone at L16, between the two upper corners, colours the side that the
// upper right 3-4 point (R16) faces.
TEST(NineteenOpening, TheSideTowardTheNextCornerWeighsTheThreeFourPoint)
{
    struct Case {
        int colour;
        int three_four_weight;
        int four_four_weight;
        int weight_sum;
    };
    // Large weights 15, 15, 15, 35, 5, 5, 5, 5: an opponent's side drops the
    // 3-4 point, an own side adds 10 to it and 5 to the 4-4 point.
    for (const Case c : {Case{WHITE, 0, 35, 85}, Case{BLACK, 25, 40, 115}}) {
        setup_empty_board(19);
        put("L16", c.colour);
        analyse_for(BLACK);
        std::map<std::string, int> drawn;
        const int games = 2000;
        in_fresh_games(games, BLACK, [&](proposal p) {
            EXPECT_EQ(p.value, 87);
            drawn[vertex_text(p.move)]++;
        });
        const int three_four = games * c.three_four_weight / c.weight_sum;
        const int four_four = games * c.four_four_weight / c.weight_sum;
        EXPECT_NEAR(drawn["R16"], three_four, three_four / 4) << c.colour;
        EXPECT_NEAR(drawn["Q16"], four_four, four_four / 4) << c.colour;
    }
}

TEST(NineteenOpening, WhiteAnswersACornerStoneInAnyOfTheThreeEmptyCorners)
{
    setup_empty_board(19);
    put("Q16", BLACK);
    analyse_for(WHITE);
    std::map<int, int> corners;
    const int games = 900;
    in_fresh_games(games, WHITE, [&](proposal p) {
        EXPECT_EQ(p.result, 1);
        EXPECT_EQ(p.value, 87);
        corners[quarter_of(p.move)]++;
    });
    EXPECT_EQ(corners[CORNER_LOW_HIGH], 0);
    for (int corner : {CORNER_LOW_LOW, CORNER_HIGH_LOW, CORNER_HIGH_HIGH})
        EXPECT_NEAR(corners[corner], games / 3, games / 12) << corner;
}

TEST(NineteenOpening, FourCornersInTurnThenAnAnswerToALoneStone)
{
    setup_empty_board(19);
    std::set<int> corners;
    for (int move = 0; move < 4; move++) {
        const int colour = move % 2 == 0 ? BLACK : WHITE;
        const proposal p = analyse_and_propose(colour);
        ASSERT_EQ(p.result, 1);
        EXPECT_EQ(p.value, 87);
        corners.insert(quarter_of(p.move));
        ASSERT_TRUE(user_move(p.move.i, p.move.j, colour));
        advance_move_number();
    }
    EXPECT_EQ(corners.size(), 4U);
    const proposal next = analyse_and_propose(BLACK);
    EXPECT_EQ(next.result, 1);
    EXPECT_LT(next.value, 87);
    EXPECT_GT(next.value, 70);
}

// Moves given one by one between two calls: the records still see every
// stone, and no corner holding one is taken as empty.
TEST(NineteenOpening, SeveralMovesBetweenCallsAreAllRecorded)
{
    setup_empty_board(19);
    const proposal first = analyse_and_propose(BLACK);
    ASSERT_EQ(first.result, 1);
    ASSERT_TRUE(user_move(first.move.i, first.move.j, BLACK));
    struct Move {
        const char *where;
        int colour;
    };
    for (const Move m : {Move{"D16", WHITE}, Move{"D4", BLACK}, Move{"Q4", WHITE}}) {
        advance_move_number();
        ASSERT_TRUE(user_move(vertex(m.where).i, vertex(m.where).j, m.colour));
    }
    advance_move_number();
    const proposal p = analyse_and_propose(WHITE);
    ASSERT_EQ(p.result, 1);
    EXPECT_LT(p.value, 87) << "an empty-corner move at " << vertex_text(p.move);
    EXPECT_EQ(board[p.move.i][p.move.j], EMPTY) << vertex_text(p.move);
}

// Moves taken back and other moves played at the same move number, as a front
// end does it (forgetting what it kept for the line taken back): the answer is
// the one a fresh reading of the position gives, on an empty point.
TEST(NineteenOpening, MovesTakenBackAndPlayedOtherwiseAreSeen)
{
    struct Case {
        const char *name;
        std::vector<const char *> kept_white; // stay on the board
        std::vector<const char *> taken_back; // Black and White in turn
        std::vector<const char *> replayed;   // played instead, Black and White in turn
    };
    const Case cases[] = {
        // The lone 3-4 stone of the upper right moves to its 5-3 point: the
        // corner's stone count stays 1.
        {"a lone stone moved in its corner",
         {"D16", "C14", "D4", "F3", "Q4", "R6"},
         {"R16"},
         {"P17"}},
        // The stones of the two upper corners go to the two lower ones: the
        // two upper corners' changes alone would end the scan.
        {"stones moved to the empty corners", {}, {"Q16", "D16"}, {"D4", "Q4"}},
    };
    auto put_all = [](const std::vector<const char *> &where, int colour, int other) {
        for (std::size_t k = 0; k < where.size(); k++)
            put(where[k], k % 2 == 0 ? colour : other);
    };
    for (const Case &c : cases) {
        setup_empty_board(19);
        put_all(c.kept_white, WHITE, WHITE);
        put_all(c.taken_back, BLACK, WHITE);
        analyse_for(WHITE);
        ASSERT_EQ(propose(WHITE).result, 1) << c.name;

        put_all(c.taken_back, EMPTY, EMPTY);
        put_all(c.replayed, BLACK, WHITE);
        forget_per_move_caches();
        analyse_for(WHITE);
        engine_srand(7);
        const proposal after = propose(WHITE);
        reset_fuseki();
        engine_srand(7);
        const proposal fresh = propose(WHITE);

        ASSERT_EQ(fresh.result, 1) << c.name;
        EXPECT_EQ(board[fresh.move.i][fresh.move.j], EMPTY) << c.name;
        EXPECT_EQ(after.result, 1) << c.name;
        EXPECT_EQ(board[after.move.i][after.move.j], EMPTY) << c.name;
        EXPECT_EQ(vertex_text(after.move), vertex_text(fresh.move)) << c.name;
        EXPECT_EQ(after.value, fresh.value) << c.name;
    }
}

TEST(NineteenOpening, HandicapStonesAreApproachedFromTheSide)
{
    setup_empty_board(19);
    put_in_every_corner(404, BLACK);
    const proposal p = analyse_and_propose(WHITE);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.value, 82);
    const int corner = quarter_of(p.move);
    const int code = corner_code(corner, p.move);
    EXPECT_TRUE(code == 306 || code == 603 || code == 406 || code == 604) << code;
}

TEST(NineteenOpening, OwnLoneStonesAreEnclosed)
{
    struct Case {
        int stone;
        std::set<int> enclosures;
    };
    // A 4-3 stone is read as the 3-4 stone of the corner seen transposed.
    const Case cases[] = {{304, {503, 504}}, {403, {305, 405}}};
    for (const Case &c : cases) {
        setup_empty_board(19);
        put_in_every_corner(c.stone, BLACK);
        const proposal p = analyse_and_propose(BLACK);
        EXPECT_EQ(p.result, 1) << c.stone;
        EXPECT_EQ(p.value, 85) << c.stone;
        EXPECT_EQ(c.enclosures.count(corner_code(quarter_of(p.move), p.move)), 1U)
            << c.stone << " answered at " << vertex_text(p.move);
    }
}

// Black's lone 3-3 stone in the upper right; White holds two stones in each
// of the other corners, or in only two of them.
TEST(NineteenOpening, ALoneThreeThreeStoneIsCappedOnlyWhenEveryOtherCornerHasTwoStones)
{
    for (bool all_corners_settled : {true, false}) {
        setup_empty_board(19);
        put("R17", BLACK);
        for (const char *where : {"D16", "C14", "D4", "F3", "Q4", "R6"})
            put(where, WHITE);
        if (!all_corners_settled)
            board[vertex("C14").i][vertex("C14").j] = EMPTY;
        const proposal p = analyse_and_propose(WHITE);
        ASSERT_EQ(p.result, 1);
        if (all_corners_settled) {
            EXPECT_EQ(vertex_text(p.move), "Q16");
            EXPECT_EQ(p.value, 79);
        } else {
            EXPECT_NE(vertex_text(p.move), "Q16");
        }
    }
}

// Every corner enclosed: the opening goes on along an open side.
TEST(NineteenOpening, SettledCornersLeaveASideExtension)
{
    setup_position(R"(
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . . X . . . . . . . . . . . O . . .
        . . . . . . . . . . . . . . . . . . .
        . . X . . . . . . . . . . . . . O . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . O . . . . . . . . . . . . . X . .
        . . . . . . . . . . . . . . . . . . .
        . . . O . . . . . . . . . . . X . . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .
        . . . . . . . . . . . . . . . . . . .)");
    const proposal p = analyse_and_propose(BLACK);
    ASSERT_EQ(p.result, 1);
    EXPECT_EQ(p.value, 76);
    const int low = std::min(p.move.i, p.move.j);
    const int high = std::max(p.move.i, p.move.j);
    const bool on_side_line = low == 2 || low == 3 || high == 15 || high == 16;
    const int along = low == 2 || low == 3 ? high : low;
    EXPECT_TRUE(on_side_line && along >= 7 && along <= 11) << vertex_text(p.move);
}

// Stones on the third and fourth lines everywhere leave no empty side: the
// opening is over, and stays over in this game.
TEST(NineteenOpening, EndsWhenNoSideIsOpen)
{
    setup_empty_board(19);
    for (int b : {3, 7, 11, 15}) {
        board[3][b] = BLACK;
        board[15][b] = WHITE;
        board[b][3] = BLACK;
        board[b][15] = WHITE;
    }
    analyse_for(BLACK);
    std::string traced;
    const proposal p = propose_traced(BLACK, traced);
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.value, -1);
    EXPECT_EQ(traced, "fuseki ended\n");

    clear_board();
    EXPECT_EQ(analyse_and_propose(BLACK).result, 0);

    setup_empty_board(19);
    const proposal next_game = analyse_and_propose(BLACK);
    EXPECT_EQ(next_game.result, 1);
    EXPECT_EQ(next_game.value, 87);
}

// Openings that the Fuseki Player plays alone, both colours in turn, from
// seeded games: every move is legal, and the opening ends.
TEST(Opening, PlayedByItselfStaysLegalAndEnds)
{
    struct Case {
        int size;
        unsigned seed;
    };
    for (const Case c : {Case{19, 1}, Case{19, 2}, Case{19, 3}, Case{13, 1}, Case{9, 1}}) {
        setup_empty_board(c.size);
        engine_srand(c.seed);
        int colour = BLACK;
        int moves = 0;
        for (; moves < 40; moves++) {
            const proposal p = analyse_and_propose(colour);
            if (!p.result)
                break;
            ASSERT_TRUE(user_move(p.move.i, p.move.j, colour))
                << c.size << " seed " << c.seed << " move " << moves << " " << vertex_text(p.move);
            advance_move_number();
            colour = other_colour(colour);
        }
        EXPECT_GE(moves, 4) << c.size << " seed " << c.seed;
        EXPECT_LT(moves, 40) << c.size << " seed " << c.seed;
        EXPECT_EQ(analyse_and_propose(colour).result, 0) << c.size << " seed " << c.seed;
    }
}

TEST(SmallBoardOpening, NineByNineCentreThenCorners)
{
    setup_empty_board(9);
    const proposal first = analyse_and_propose(BLACK);
    EXPECT_EQ(first.result, 1);
    EXPECT_EQ(vertex_text(first.move), "E5");
    EXPECT_EQ(first.value, 90);

    struct Case {
        int move_number;
        int value;
    };
    for (const Case c : {Case{1, 85}, Case{2, 1}, Case{7, 1}}) {
        setup_empty_board(9);
        put("E5", BLACK);
        set_move_number(c.move_number);
        const proposal p = analyse_and_propose(WHITE);
        EXPECT_EQ(p.result, 1) << c.move_number;
        EXPECT_EQ(p.value, c.value) << c.move_number;
        // 3-3, 3-4, 4-3 or 4-4 of a corner (the small weights).
        const int corner = quarter_of(p.move);
        const int code = corner_code(corner, p.move);
        EXPECT_TRUE(code == 303 || code == 304 || code == 403 || code == 404)
            << vertex_text(p.move);
    }
}

TEST(SmallBoardOpening, ThirteenByThirteenNeverReturnsToATakenCorner)
{
    setup_empty_board(13);
    put("L11", WHITE); // in the upper right 6 x 6 corner
    analyse_for(BLACK);
    const proposal before = propose(BLACK);
    ASSERT_EQ(before.result, 1);
    EXPECT_EQ(before.value, 85);
    EXPECT_NE(quarter_of(before.move), CORNER_LOW_HIGH);

    // Even once the stone is gone, the corner stays taken.
    put("L11", EMPTY);
    analyse_for(BLACK);
    for (int k = 0; k < 50; k++) {
        const proposal p = propose(BLACK);
        ASSERT_EQ(p.result, 1);
        EXPECT_NE(quarter_of(p.move), CORNER_LOW_HIGH) << vertex_text(p.move);
    }

    for (const char *where : {"C11", "C3", "L3"})
        put(where, BLACK);
    analyse_for(WHITE);
    std::string traced;
    const proposal last = propose_traced(WHITE, traced);
    EXPECT_EQ(last.result, 0);
    EXPECT_EQ(traced, "fuseki ended\n");

    clear_board();
    EXPECT_EQ(analyse_and_propose(WHITE).result, 0);
}

TEST(SmallBoardOpening, BelowNineTheFirstLegalPointFromTheMiddle)
{
    struct Case {
        const char *diagram;
        const char *move; // "" for none
        int value;
    };
    const Case cases[] = {
        {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
         ". . . . . . .\n. . . . . . .\n. . . . . . .\n",
         "D4", 95},
        {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X . . .\n"
         ". . . . . . .\n. . . . . . .\n. . . . . . .\n",
         "E4", 95},
        // The whole lower right quarter of 3 x 3 is taken.
        {". . .\n. X O\n. O X\n", "", -1},
    };
    for (const Case &c : cases) {
        setup_position(c.diagram);
        analyse_for(WHITE);
        for (int call = 0; call < 2; call++) {
            const proposal p = propose(WHITE);
            EXPECT_EQ(p.result, c.value > 0 ? 1 : 0) << c.diagram;
            EXPECT_EQ(vertex_text(p.move), c.move) << c.diagram;
            EXPECT_EQ(p.value, c.value) << c.diagram;
        }
    }
}

} // namespace
} // namespace stonewit
