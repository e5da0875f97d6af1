// The helpers that correct the analysis records: attack and defence points,
// the value of a cutting stone, a dragon's lunch. White moves in every
// position; each case is checked in all eight placements.
#include "helper_board.h"

namespace stonewit {
namespace {

using testing::helper_board;

// White's two stones at (3, 4) and (4, 4), which Black can capture and
// White save: Black's lunch.
const char *two_stone_lunch = ". . . . . . . . .\n"
                              ". . . . . . . . .\n"
                              ". . . . X . . . .\n"
                              ". . . X O X . . .\n"
                              ". . . X O . . . .\n"
                              ". . . X * . . . .\n"
                              ". . . . . . . . .\n"
                              ". . . . . . . . .\n"
                              ". . . . . . . . .\n";

// The same with three white stones.
const char *three_stone_lunch = ". . . . . . . . .\n"
                                ". . . . X . . . .\n"
                                ". . . X O X . . .\n"
                                ". . . X O X . . .\n"
                                ". . . X O . . . .\n"
                                ". . . X * . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n";

// The lunch is kept in the dragon records, so the helper's work is read from there and not from
// its weight. In both diagrams White's string has two liberties, (4, 5) and the move at (5, 4).
// The strings differ in length, two stones against three, and that decides whether the lunch is
// cleared.
TEST(SmallLunchHelper, ClearsOnlyALunchOfAtMostTwoStones)
{
    struct Case {
        const char *diagram;
        bool cleared;
    };
    for (const Case &c : {Case{two_stone_lunch, true}, Case{three_stone_lunch, false}})
        for (int t = 0; t < 8; t++) {
            // A new board for each placement: the helper changes the global records, and a lunch
            // cleared once would be missing in the next round.
            const helper_board b(c.diagram, t);
            const point prey = b.at(-1, 0);
            // As drawn, (-1, -1) from the move is (4, 3), in Black's wall on the left. The origin
            // names the dragon whichever of its stones is looked up.
            const point eater = dragon[b.at(-1, -1).i][b.at(-1, -1).j].origin;
            // The analysis must have recorded this lunch beforehand, or finding NO_POINT
            // afterwards would prove nothing.
            ASSERT_EQ(dragon[eater.i][eater.j].lunch, worm[prey.i][prey.j].origin) << t;
            // BLACK is the colour of the dragon that holds the lunch. The weight is 0 whether the
            // lunch is cleared or kept.
            EXPECT_EQ(b.ask(small_lunch_helper, BLACK), 0);
            const point expected = c.cleared ? NO_POINT : worm[prey.i][prey.j].origin;
            // A dragon's data is repeated at each of its stones, so the whole board is walked to
            // catch a copy that still has the old lunch.
            for (int i = 0; i < board_size; i++)
                for (int j = 0; j < board_size; j++) {
                    if (dragon[i][j].origin == eater) {
                        EXPECT_EQ(dragon[i][j].lunch, expected) << t << " at " << i << "," << j;
                    }
                }
        }
}

// Black's stone at (3, 3) with two liberties: a black stone on the move
// joins either extension, so the move is its defence.
const char *saved_by_the_move = ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . O . . . . .\n"
                                ". . O X . . . . .\n"
                                ". . O . * . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n";

// White is asked, but the record that changes is that of Black's string. Its liberties are (3, 4)
// and (4, 3), both next to the move at (4, 4).
TEST(OpponentDefencePointHelper, MakesTheMoveTheDefenceOfTheStringItSaves)
{
    for (int t = 0; t < 8; t++) {
        const helper_board b(saved_by_the_move, t);
        const point a = b.at(-1, -1);
        ASSERT_TRUE(attackable(worm[a.i][a.j])) << t;
        // If the analysis had chosen the move as the defence by itself, the last check would pass
        // without the helper doing anything.
        ASSERT_NE(worm[a.i][a.j].defense_point, b.move) << t;
        EXPECT_EQ(b.ask(opponent_defence_point_helper, WHITE), 50) << t;
        EXPECT_EQ(worm[a.i][a.j].defense_point, b.move) << t;
    }
    // A string that cannot be captured keeps its record.
    const helper_board b(". . . . .\n. X X . .\n. X X . .\n. . . * .\n. . . . .\n", 0);
    // The block next to the move has eight liberties. The weight is 50 as in the loop above, so it
    // does not tell whether a record was changed; the defence point does.
    EXPECT_EQ(b.ask(opponent_defence_point_helper, WHITE), 50);
    EXPECT_EQ(worm[2][2].defense_point, NO_POINT);
}

// Black's cutting stone at (4, 5) after his move: each extension to (3, 6)
// or (5, 6) can be captured.
const char *both_extensions_fall = ". . . . . . . . .\n"
                                   ". . . . . . . . .\n"
                                   ". . . . . . O . .\n"
                                   ". . . . . . . O .\n"
                                   ". . . . * X O . .\n"
                                   ". . . . . . . O .\n"
                                   ". . . . . . O . .\n"
                                   ". . . . . . . . .\n"
                                   ". . . . . . . . .\n";

// The extension to (3, 6) is taken by White.
const char *one_extension_blocked = ". . . . . . . . .\n"
                                    ". . . . . . . . .\n"
                                    ". . . . . . O . .\n"
                                    ". . . . . . O O .\n"
                                    ". . . . * X O . .\n"
                                    ". . . . . . . O .\n"
                                    ". . . . . . O . .\n"
                                    ". . . . . . . . .\n"
                                    ". . . . . . . . .\n";

// The extension to (5, 6) has room to live.
const char *one_extension_lives = ". . . . . . . . .\n"
                                  ". . . . . . . . .\n"
                                  ". . . . . . O . .\n"
                                  ". . . . . . . O .\n"
                                  ". . . . * X O . .\n"
                                  ". . . . . . . . .\n"
                                  ". . . . . . . . .\n"
                                  ". . . . . . . . .\n"
                                  ". . . . . . . . .\n";

// In the first diagram a black stone at (5, 6) has White on three sides and (5, 5) as its one
// liberty. In the third (5, 7) and (6, 6) are empty as well, which gives it three, and the helper
// leaves the record as it was.
TEST(CuttingStoneValueHelper, RevaluesTheCuttingStoneByItsExtensions)
{
    struct Case {
        const char *what;
        const char *diagram;
        bool changed;
        // Used when changed is true; the zeros in the last case are fillers and are not compared
        // with anything.
        int cutstone, value;
    };
    const Case cases[] = {
        {"both extensions fall", both_extensions_fall, true, POTENTIAL_CUTTING, 78},
        {"one extension cannot be played", one_extension_blocked, true, NOT_CUTTING, 75},
        {"one extension lives", one_extension_lives, false, 0, 0},
    };
    for (const Case &c : cases)
        for (int t = 0; t < 8; t++) {
            const helper_board b(c.diagram, t);
            const point stone = b.at(0, 1);
            // This has to be a copy. The helper writes into the worm array, and a reference would
            // show the new values on both sides of the comparison.
            const worm_data before = worm[stone.i][stone.j];
            EXPECT_EQ(b.ask(cutting_stone_value_helper, WHITE), 0);
            const worm_data &after = worm[stone.i][stone.j];
            EXPECT_EQ(after.cutstone, c.changed ? c.cutstone : before.cutstone) << c.what << t;
            EXPECT_EQ(after.value, c.changed ? c.value : before.value) << c.what << t;
        }
}

// As drawn, White's string at (2, 1) and (2, 2) has five liberties: (1, 1), (1, 2), (2, 0), (2, 3)
// and (3, 1). The second board takes (2, 1) away and leaves three, which is below what the helper
// asks for.
TEST(EdgeAttackDefencePointHelper, MarksTheMoveBesideAStringWithFourLiberties)
{
    for (int t = 0; t < 8; t++) {
        const helper_board b(". . . . . . .\n. . . . . . .\n. O O . . . .\n. . X O * . .\n"
                             ". . . . . . .\n. . . . . . .\n. . . . . . .\n",
                             t);
        EXPECT_EQ(b.ask(edge_attack_defence_point_helper, WHITE), 50) << t;
        // The two records change together: the move becomes the attack on Black's stone at (0, -2)
        // and the defence of White's stone at (0, -1), which stands between that stone and the
        // move.
        EXPECT_EQ(worm[b.at(0, -2).i][b.at(0, -2).j].attack_point, b.move) << t;
        EXPECT_EQ(worm[b.at(0, -1).i][b.at(0, -1).j].defense_point, b.move) << t;
    }
    // With three liberties at (-1, -2) nothing changes.
    const helper_board b(". . . . . . .\n. . . . . . .\n. . O . . . .\n. . X O * . .\n"
                         ". . . . . . .\n. . . . . . .\n. . . . . . .\n",
                         0);
    // The liberties are (1, 2), (2, 1) and (2, 3), as Black's stone fills the fourth side. The
    // check makes sure that the zero below comes from this count.
    ASSERT_EQ(worm[2][2].liberty_count, 3);
    const worm_data before = worm[3][2];
    EXPECT_EQ(b.ask(edge_attack_defence_point_helper, WHITE), 0);
    EXPECT_EQ(worm[3][2].attack_point, before.attack_point);
}

// White's stone at (4, 5) and Black's at (4, 6) in atari; Black saves his
// stone only by capturing White's on the move.
const char *capture_race_on_the_move = ". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . X O O .\n"
                                       ". . . . * O X . O\n"
                                       ". . . . . X O O .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n";

// Black's stone at (4, 6) has one liberty, (4, 7), and extending there leaves him none, because
// White holds (3, 7), (5, 7) and (4, 8). He must capture (4, 5) by playing at (4, 4). White's own
// stone at (4, 4) takes that chance away and gives her string three liberties, so one point serves
// both records.
TEST(AttackAndDefencePointHelper, MakesTheKillingMoveBothAttackAndDefence)
{
    for (int t = 0; t < 8; t++) {
        const helper_board b(capture_race_on_the_move, t);
        const point a = b.at(0, 1);
        const point black = b.at(0, 2);
        ASSERT_TRUE(defendable(worm[black.i][black.j])) << t;
        // The recorded attack must lie elsewhere at first, so that the check after the call shows
        // a change made by the helper.
        ASSERT_NE(worm[black.i][black.j].attack_point, b.move) << t;
        EXPECT_EQ(b.ask(attack_and_defence_point_helper, WHITE), 50) << t;
        EXPECT_EQ(worm[black.i][black.j].attack_point, b.move) << t;
        EXPECT_EQ(worm[a.i][a.j].defense_point, b.move) << t;
    }
    // A black string without a defence point: nothing to do.
    const helper_board b(". . . . . . .\n. . . . . . .\n. . . . . . .\n. . * O X X .\n"
                         ". . . . . . .\n. . . . . . .\n. . . . . . .\n",
                         0);
    // Black's two stones have five liberties and no recorded defence that White could take away,
    // so the helper stops with 0 and leaves the attack point alone.
    ASSERT_FALSE(defendable(worm[3][4]));
    const worm_data before = worm[3][4];
    EXPECT_EQ(b.ask(attack_and_defence_point_helper, WHITE), 0);
    EXPECT_EQ(worm[3][4].attack_point, before.attack_point);
}

} // namespace
} // namespace stonewit
