// The Shape Seer over single patterns of fixtures/shape_seer.db, on analysed
// positions (X black, O white; the Shape Seer plays white, so the diagrams
// of the patterns read O as white).
#include "analysed_position.h"
#include "analysis/moyo.h"
#include "board/random.h"
#include "generators/shape_seer.h"
#include "reading/move_effects.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>

namespace stonewit {

extern const pattern_rec shape_seer_db[];

int fixture_helper_weight = 0;

int fixture_weight_helper(const pattern_rec *, int, int, int, int) { return fixture_helper_weight; }

namespace {

// A database of the one named pattern of the fixture table.
struct single_pattern_db {
    pattern_rec records[2];
};

single_pattern_db only(const char *name)
{
    for (const pattern_rec *p = shape_seer_db; p->elements != nullptr; p++)
        if (std::strcmp(p->name, name) == 0)
            return {{*p, {}}};
    ADD_FAILURE() << "no pattern " << name;
    return {};
}

// What one run of the Shape Seer gave the driver.
struct offer {
    int result;
    point move;
    int value;
    int tie_count;
};

offer run(const char *pattern, int best_value = -1, int tie_count = 2)
{
    const single_pattern_db db = only(pattern);
    offer o{0, NO_POINT, best_value, tie_count};
    o.result = find_shape_move_in(db.records, o.move.i, o.move.j, o.value, o.tie_count, WHITE);
    return o;
}

// A white stone on the top edge between two black ones: "O *" fits only
// downward, so the Shape Seer has exactly one candidate, (1, 4).
const char *one_extension = R"(
    ...XOX...
    .........
    .........
    .........
    .........
    .........
    .........
    .........
    .........
)";

TEST(ShapeSeer, OffersItsBestMoveWithItsValue)
{
    testing::analyse_position(one_extension);
    const offer o = run("SS_FIXED_RANDOM");
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.move, (point{1, 4}));
    EXPECT_EQ(o.value, 11); // the base value 10 and exactly the one of random=1,1
    EXPECT_EQ(o.tie_count, 2);
}

TEST(ShapeSeer, ABestValueOfZeroOffersNothing)
{
    testing::analyse_position(one_extension);
    const offer o = run("SS_WORTHLESS");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.move, NO_POINT);
    EXPECT_EQ(o.value, -1);
}

TEST(ShapeSeer, LeavesABetterDriverMoveAlone)
{
    testing::analyse_position(one_extension);
    const offer o = run("SS_FIXED_RANDOM", 12, 3);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.move, NO_POINT);
    EXPECT_EQ(o.value, 12);
    EXPECT_EQ(o.tie_count, 3);
}

TEST(ShapeSeer, RandomAdditionIsUniformOverTheClosedRange)
{
    testing::analyse_position(one_extension);
    std::map<int, int> seen;
    for (int k = 0; k < 300; k++)
        seen[run("SS_RANDOM_RANGE").value]++;
    ASSERT_EQ(seen.size(), 3U) << "values other than 12, 13 and 14";
    for (int value : {12, 13, 14})
        EXPECT_NEAR(seen[value], 100, 30) << value;
}

struct helper_case {
    int weight;
    int result;
    int value;
};

void PrintTo(const helper_case &c, std::ostream *out) { *out << "weight " << c.weight; }

class HelperWeight : public ::testing::TestWithParam<helper_case> {};

// The helper's weight takes the place of the pattern's value 50.
TEST_P(HelperWeight, IsThePatternsValue)
{
    testing::analyse_position(one_extension);
    fixture_helper_weight = GetParam().weight;
    const offer o = run("SS_HELPER");
    EXPECT_EQ(o.result, GetParam().result);
    EXPECT_EQ(o.value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(ShapeSeer, HelperWeight,
                         ::testing::Values(helper_case{7, 1, 7}, helper_case{0, 0, -1},
                                           helper_case{-5, 0, -1}));

struct safety_case {
    const char *pattern;
    int result;
};

void PrintTo(const safety_case &c, std::ostream *out) { *out << c.pattern; }

class MoveSafety : public ::testing::TestWithParam<safety_case> {};

// White's throw-in at D7 (2, 3) is legal but not safe; Black could not play
// safely in White's eye at D4 (5, 3).
TEST_P(MoveSafety, DecidesWhetherThePatternsMoveCounts)
{
    testing::analyse_position(R"(
        .........
        ...X.....
        ..X.X....
        .........
        ...O.....
        ..O.O....
        ...O.....
        .........
        .........
    )");
    const offer o = run(GetParam().pattern);
    EXPECT_EQ(o.result, GetParam().result);
    EXPECT_EQ(o.value, GetParam().result == 1 ? 10 : -1);
}

INSTANTIATE_TEST_SUITE_P(ShapeSeer, MoveSafety,
                         ::testing::Values(safety_case{"SS_THROW_IN", 0},
                                           safety_case{"SS_THROW_IN_LEGAL", 1},
                                           safety_case{"SS_EYE_FILL", 1},
                                           safety_case{"SS_EYE_FILL_OPP_SAFE", 0}));

TEST(ShapeSeer, ConnectionBetweenTwoDragonsIsWorthTheJoinAndIsMarked)
{
    testing::analyse_position(R"(
        .........
        .........
        .........
        ...O.O...
        ...X.X...
        .........
        .........
        .........
        .........
    )");
    const point left = dragon[3][3].origin;
    const point right = dragon[3][5].origin;
    ASSERT_NE(left, right);
    const int join = dragon_pair_value({3, 3}, {3, 5}, {3, 4});
    ASSERT_GT(join, 40) << "the position no longer gives the pattern's full value";
    const offer o = run("SS_CONNECT");
    EXPECT_EQ(o.move, (point{3, 4}));
    EXPECT_EQ(o.value, 40 + 3);
    EXPECT_EQ(dragon[3][3].connect_partner, right);
    EXPECT_EQ(dragon[3][5].connect_partner, left);
    EXPECT_EQ(dragon[3][3].connect_move, (point{3, 4}));
    EXPECT_EQ(dragon[3][5].connect_move, (point{3, 4}));
}

TEST(ShapeSeer, ConnectionInsideOneDragonWeighsNothing)
{
    testing::analyse_position(R"(
        .........
        .........
        ..O.O....
        ..OOO....
        .........
        .........
        .........
        .........
        .........
    )");
    const offer o = run("SS_CONNECT");
    EXPECT_EQ(o.move, (point{2, 3}));
    EXPECT_EQ(o.value, 3); // weight 0 and the fixed random addition
    EXPECT_EQ(dragon[2][2].connect_partner, NO_POINT);
}

// White's move at (4, 4) joins White's two stones and separates Black's:
// each join is worth 55, and a move that does both is worth 55 and a fifth
// of what the smaller one exceeds 50 by.
TEST(ShapeSeer, MoveThatConnectsAndCutsIsWorthBothAndMarksBothPairs)
{
    testing::analyse_position(R"(
        .........
        .........
        .........
        ....O....
        ...X.X...
        ....O....
        .........
        .........
        .........
    )");
    const point m{4, 4};
    ASSERT_EQ(dragon_pair_value({3, 4}, {5, 4}, m), 55);
    ASSERT_EQ(dragon_pair_value({4, 3}, {4, 5}, m), 55);
    estimate_moyo(WHITE);
    ASSERT_GT(area_test(m, WHITE), 0); // the moyo bonus counts
    const offer o = run("SS_CONNECT_AND_CUT");
    EXPECT_EQ(o.move, m);
    EXPECT_EQ(o.value, 55 + (55 - 50) / 5 + 4);
    EXPECT_EQ(dragon[3][4].connect_partner, dragon[5][4].origin);
    EXPECT_EQ(dragon[5][4].connect_partner, dragon[3][4].origin);
    EXPECT_EQ(dragon[4][3].connect_partner, dragon[4][5].origin);
    EXPECT_EQ(dragon[4][5].connect_partner, dragon[4][3].origin);
    EXPECT_EQ(dragon[4][5].connect_move, m);
}

struct critical_case {
    const char *what;
    int own_status, own_safety;
    int opp_status, opp_safety;
    int value;
};

void PrintTo(const critical_case &c, std::ostream *out) { *out << c.what; }

class CriticalBonus : public ::testing::TestWithParam<critical_case> {};

// The stones of one_extension with the dragon statuses of the case: a stone
// of a dragon whose safety is critical and whose status is not settled
// gives its side's bonus (5 for ours, 20 for theirs).
TEST_P(CriticalBonus, CountsStonesOfUnsettledCriticalDragons)
{
    testing::analyse_position(one_extension);
    const critical_case &c = GetParam();
    dragon[0][4].status = c.own_status;
    dragon[0][4].safety = c.own_safety;
    for (int j : {3, 5}) {
        dragon[0][j].status = c.opp_status;
        dragon[0][j].safety = c.opp_safety;
    }
    EXPECT_EQ(run("SS_CRITICAL").value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    ShapeSeer, CriticalBonus,
    ::testing::Values(
        critical_case{"none", UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN, 10},
        critical_case{"ours critical", CRITICAL, CRITICAL, UNKNOWN, UNKNOWN, 10 + 5},
        critical_case{"theirs unknown but critical", UNKNOWN, UNKNOWN, UNKNOWN, CRITICAL, 10 + 20},
        critical_case{"both", UNKNOWN, CRITICAL, CRITICAL, CRITICAL, 10 + 5 + 20},
        critical_case{"critical safety of a live dragon", ALIVE, CRITICAL, ALIVE, CRITICAL, 10}));

// White's stone at (6, 3) is in atari; the worm analysis saves it by
// capturing at (7, 4), and extending at (7, 3) saves it too.
const char *stone_in_atari = R"(
    .........
    .........
    .........
    .........
    .........
    ...XO....
    ..XOXO...
    .........
    .........
)";

TEST(ShapeSeer, DefencePatternMovesTheDefencePointWhenTheMoveDefends)
{
    testing::analyse_position(stone_in_atari);
    ASSERT_EQ(worm[6][3].defense_point, (point{7, 4}));
    // The driver's move is better: the pattern's move is not chosen.
    const offer o = run("SS_DEFEND_EXTEND", 1000);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(worm[6][3].defense_point, (point{7, 3}));
}

TEST(ShapeSeer, DefencePatternLeavesTheDefencePointWhenTheMoveFails)
{
    testing::analyse_position(stone_in_atari);
    const offer o = run("SS_DEFEND_FAR");
    EXPECT_EQ(o.move, (point{8, 3}));
    EXPECT_EQ(worm[6][3].defense_point, (point{7, 4}));
}

// A lone white stone: "extend" fits in its four rotations, four tied
// candidates of value 20.
const char *lone_stone = R"(
    .........
    .........
    .........
    .........
    ....O....
    .........
    .........
    .........
    .........
)";

struct tie_case {
    int driver_tie_count; // the driver's tied candidates and one
    int expected_wins;    // of 800 merges: 800 * 4 / (driver's candidates + 4)
};

void PrintTo(const tie_case &c, std::ostream *out)
{
    *out << "driver tie count " << c.driver_tie_count;
}

class TieMerge : public ::testing::TestWithParam<tie_case> {};

TEST_P(TieMerge, IsInProportionToTheTiedCandidates)
{
    testing::analyse_position(lone_stone);
    const int driver_tie_count = GetParam().driver_tie_count;
    int wins = 0;
    for (int k = 0; k < 800; k++) {
        const offer o = run("SS_EXTEND", 20, driver_tie_count);
        EXPECT_EQ(o.value, 20);
        if (o.result == 1) {
            wins++;
            EXPECT_EQ(o.tie_count, driver_tie_count + 5 - 2);
        } else {
            EXPECT_EQ(o.move, NO_POINT);
            EXPECT_EQ(o.tie_count, driver_tie_count);
        }
    }
    EXPECT_NEAR(wins, GetParam().expected_wins, 50);
}

INSTANTIATE_TEST_SUITE_P(ShapeSeer, TieMerge,
                         ::testing::Values(tie_case{2, 640}, tie_case{5, 400}, tie_case{13, 200}));

} // namespace
} // namespace stonewit
