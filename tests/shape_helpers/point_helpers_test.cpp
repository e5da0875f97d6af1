// The helpers that correct the attack and defence points of worms after
// reading what the pattern's move does. White is the own colour; points are
// named by their offset from the move in the pattern's orientation.
#include "helper_board.h"
#include "patterns/helpers.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::helper_board;
using testing::TEST_PATTERN_VALUE;

// What a case expects of one worm's attack or defence point afterwards.
struct expected_point {
    enum { UNCHANGED, NONE, AT } kind;
    int r = 0, c = 0; // the offset from the move, for AT
};
constexpr expected_point unchanged{expected_point::UNCHANGED};
constexpr expected_point none{expected_point::NONE};
constexpr expected_point at(int r, int c) { return {expected_point::AT, r, c}; }

struct point_case {
    const char *what;
    pattern_callback *helper;
    const char *diagram;
    int weight;
    int worm_r, worm_c; // the worm whose points are checked
    expected_point attack, defence;
};

void expect_point(const helper_board &where, const expected_point &e, point before, point after,
                  const char *which)
{
    const point wanted = e.kind == expected_point::UNCHANGED ? before
                         : e.kind == expected_point::NONE    ? NO_POINT
                                                             : where.at(e.r, e.c);
    EXPECT_EQ(after, wanted) << which << " point";
}

void expect_corrections(const point_case &c)
{
    for (int t = 0; t < 8; t++) {
        SCOPED_TRACE(::testing::Message() << c.what << ", placement " << t);
        const helper_board where(c.diagram, t);
        const point w = where.at(c.worm_r, c.worm_c);
        const worm_data before = worm[w.i][w.j];
        EXPECT_EQ(where.ask(c.helper, WHITE), c.weight);
        expect_point(where, c.attack, before.attack_point, worm[w.i][w.j].attack_point, "attack");
        expect_point(where, c.defence, before.defense_point, worm[w.i][w.j].defense_point,
                     "defence");
    }
}

// Gives the worm at p the attack and defence points by hand, as a worm
// analysis that read them differently would have left them.
void set_worm_points(point p, point attack, point defence)
{
    worm_data &w = worm[p.i][p.j];
    w.attack_point = attack;
    w.attack_result = attack == NO_POINT ? 0 : 1;
    w.defense_point = defence;
    w.defense_result = defence == NO_POINT ? 0 : 1;
    spread_worm(w.origin);
}

TEST(PointHelpers, MoveAttackAndDefencePointsToTheMoveWhenReadingConfirmsIt)
{
    const point_case cases[] = {
        {"CD44: the move captures the black string, which would be saved behind it",
         attack_with_defence_behind_helper,
         ". O O . . . .\n"
         ". . X O . . .\n"
         "X . X O . . .\n"
         "X . X * . . .\n"
         "O . X O . . .\n"
         ". . O . . . .\n"
         "O O O . . . .\n",
         TEST_PATTERN_VALUE, 1, -1, at(0, 0), at(1, 1)},
        {"CD44: without White's stone at the top the string escapes",
         attack_with_defence_behind_helper,
         ". . O . . . .\n"
         ". . X O . . .\n"
         "X . X O . . .\n"
         "X . X * . . .\n"
         "O . X O . . .\n"
         ". . O . . . .\n"
         "O O O . . . .\n",
         0, 1, -1, unchanged, unchanged},
        {"CD90: White's stone at the move saves the string on the edge better",
         closer_defence_point_helper,
         ". . . O . O .\n"
         ". . X . . . .\n"
         ". . . O . . .\n"
         ". . . * . . .\n"
         ". . . . . . O\n"
         ". . . X . . .\n"
         ". . . . . X .\n",
         TEST_PATTERN_VALUE, 1, 3, unchanged, at(0, 0)},
        {"CD70: the move saves White's stone and captures Black's", attack_and_defence_here_helper,
         ". . . . . . .\n"
         ". . O X O . .\n"
         ". . X O X . .\n"
         ". . . * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         TEST_PATTERN_VALUE, -2, 0, at(0, 0), unchanged},
        {"CD70: ... and the white stone's defence point is the move",
         attack_and_defence_here_helper,
         ". . . . . . .\n"
         ". . O X O . .\n"
         ". . X O X . .\n"
         ". . . * . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         TEST_PATTERN_VALUE, -1, 0, unchanged, at(0, 0)},
        {"CD97: after the exchange White's stone below the move falls at once",
         shared_attack_points_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . X . . .\n"
         ". X . * . . .\n"
         ". . X O . . .\n"
         ". . X . . X .\n"
         ". . . . . . .\n",
         0, 1, 0, at(0, 0), unchanged},
        {"CD97: without Black's stone above the move it does not", shared_attack_points_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". X . * . . .\n"
         ". . X O . . .\n"
         ". . X . . X .\n"
         ". . . . . . .\n",
         0, 1, 0, unchanged, unchanged},
        {"CD63: the black stone two to the right can be captured already",
         split_strings_defence_helper,
         ". . . . . . .\n"
         ". . . . . O .\n"
         ". . . . . . .\n"
         ". . . * O X O\n"
         ". . . . X . .\n"
         ". . . . . O .\n"
         ". . . . . . .\n",
         0, 0, 2, unchanged, unchanged},
    };
    for (const point_case &c : cases)
        expect_corrections(c);
}

TEST(PointHelpers, TheMoveBecomesTheAttackPointOfTheStoneThatFallsWithItsNeighbour)
{
    // The move attacks Black's stone beside it; his stone diagonally below
    // that one, read by hand to fall elsewhere, cannot be saved either.
    const char *diagram = ". . . . . . .\n"
                          ". . O . . . .\n"
                          ". O X * . . .\n"
                          ". X . . . . .\n"
                          "O . O . . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n";
    for (int t = 0; t < 8; t++) {
        helper_board where(diagram, t);
        const point b = where.at(1, -2);
        set_worm_points(b, where.at(2, -2), worm[b.i][b.j].defense_point);
        EXPECT_EQ(where.ask(attack_point_beside_helper, WHITE), TEST_PATTERN_VALUE);
        EXPECT_EQ(worm[b.i][b.j].attack_point, where.move) << "placement " << t;

        // Unless the move is the attack point of the stone beside it.
        where = helper_board(diagram, t);
        const point a = where.at(0, -1);
        set_worm_points(a, where.at(1, -1), worm[a.i][a.j].defense_point);
        set_worm_points(b, where.at(2, -2), worm[b.i][b.j].defense_point);
        EXPECT_EQ(where.ask(attack_point_beside_helper, WHITE), 0);
        EXPECT_EQ(worm[b.i][b.j].attack_point, where.at(2, -2)) << "placement " << t;
    }
}

TEST(PointHelpers, AnAttackPointThatANeighbouringMoveAnswersIsNoAttack)
{
    // Black's lone stone diagonally up was given the move as its attack
    // point and no defence; his own stone beside the move saves it.
    const char *diagram = ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . . X . .\n"
                          ". . . * . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n";
    for (int t = 0; t < 8; t++) {
        helper_board where(diagram, t);
        const point b = where.at(-1, 1);
        set_worm_points(b, where.move, NO_POINT);
        EXPECT_EQ(where.ask(needless_attack_point_helper, WHITE), 0);
        EXPECT_EQ(worm[b.i][b.j].attack_point, NO_POINT) << "placement " << t;

        // With a defence point recorded the attack stays.
        where = helper_board(diagram, t);
        set_worm_points(b, where.move, where.at(-2, 1));
        EXPECT_EQ(where.ask(needless_attack_point_helper, WHITE), 0);
        EXPECT_EQ(worm[b.i][b.j].attack_point, where.move) << "placement " << t;
    }
}

TEST(PointHelpers, ADefencePointThatDoesNotSaveTheStringIsRemoved)
{
    // White's stone beside the move has three liberties and the move as its
    // defence point; once Black takes the move it dies whatever White does.
    const char *lost = ". . . . . . .\n"
                       ". . X . . . .\n"
                       ". . . X . . .\n"
                       ". X O * . . .\n"
                       ". . . X . . .\n"
                       ". . X . . . .\n"
                       ". . . . . . .\n";
    // Here it escapes.
    const char *escapes = ". . . . . . .\n"
                          ". . X . . . .\n"
                          ". . . X . . .\n"
                          ". X O * . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n"
                          ". . . . . . .\n";
    for (int t = 0; t < 8; t++) {
        for (const char *diagram : {lost, escapes}) {
            const helper_board where(diagram, t);
            const point a = where.at(0, -1);
            ASSERT_EQ(worm[a.i][a.j].liberty_count, 3);
            set_worm_points(a, where.at(1, -1), where.move);
            EXPECT_EQ(where.ask(failing_defence_point_helper, WHITE), 0);
            EXPECT_EQ(worm[a.i][a.j].defense_point, diagram == lost ? NO_POINT : where.move)
                << (diagram == lost ? "lost" : "escapes") << ", placement " << t;
        }
    }
}

} // namespace
} // namespace stonewit
