// The LD family: the vital points of eye shapes at the edge, and the patterns
// that hand their shapes to the helpers correcting a group's eyes.
#include "shape_db_position.h"

#include <string>

namespace stonewit {
namespace {

using testing::analyse_for;
using testing::offer_of;
using testing::shape_offer;
using testing::shape_pattern;

TEST(LifeAndDeathPatterns, EveryNameOfTheFamilyIsInTheShapeDatabase)
{
    for (int k = 1; k <= 21; k++) {
        const std::string name = "LD" + std::to_string(k);
        EXPECT_NE(shape_pattern(name.c_str()), nullptr) << name;
    }
}

TEST(LifeAndDeathPatterns, LD1IsTheWedgeBetweenTwoStonesAtTheEdge)
{
    const pattern_rec *ld1 = shape_pattern("LD1");
    ASSERT_NE(ld1, nullptr);
    EXPECT_EQ(ld1->class_bits, 0x440);
    EXPECT_EQ(ld1->edge_flags, EDGE_BOTTOM);
    EXPECT_EQ(ld1->anchor_code, 3);
    EXPECT_EQ(ld1->base_value, 200);
    EXPECT_EQ(ld1->value_bound, 200);
    EXPECT_EQ(ld1->constraint, nullptr);
    EXPECT_NE(ld1->helper, nullptr);
    EXPECT_EQ(ld1->move_di, 1);
    EXPECT_EQ(ld1->move_dj, 1);
}

TEST(LifeAndDeathPatterns, TheCorrectorsAreWorthNothingAndNeverPruned)
{
    for (int k = 4; k <= 21; k++) {
        const std::string name = "LD" + std::to_string(k);
        const pattern_rec *p = shape_pattern(name.c_str());
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->base_value, 0) << name;
        EXPECT_NE(p->class_bits & PAT_UNPRUNED, 0) << name;
        EXPECT_NE(p->helper, nullptr) << name;
    }
}

// White's group on the lower edge, shut in by Black; its eye space a straight
// three on the first line (LD2) or a bent three around the corner (LD3).
const char *straight_three = ". . . . . . . . .\n"
                             ". . . . . . . . .\n"
                             ". . . . . . . . .\n"
                             ". . . . . . . . .\n"
                             ". . . . . . . . .\n"
                             ". . . . . . . . .\n"
                             ". X X X X X X X .\n"
                             ". X O O O O O X .\n"
                             ". X O . . . O X .\n";
const char *bent_three = ". . . . . . . . .\n"
                         ". . . . . . . . .\n"
                         ". . . . . . . . .\n"
                         ". . . . . . . . .\n"
                         ". . . . . . . . .\n"
                         "X X X . . . . . .\n"
                         "O O X . . . . . .\n"
                         ". O O X . . . . .\n"
                         ". . O X . . . . .\n";

TEST(LifeAndDeathPatterns, TheVitalPointMakesTwoEyes)
{
    struct vital_case {
        const char *what, *pattern, *diagram;
        point move;
    };
    const vital_case cases[] = {
        {"the middle of a straight three", "LD2", straight_three, {8, 4}},
        {"the corner point of a bent three", "LD3", bent_three, {8, 0}},
    };
    for (const vital_case &c : cases) {
        SCOPED_TRACE(c.what);
        analyse_for(c.diagram, WHITE);
        const shape_offer o = offer_of(c.pattern, WHITE);
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.move, c.move);
        EXPECT_EQ(o.value, 100);
    }
}

TEST(LifeAndDeathPatterns, NoVitalPointForAGroupThatLives)
{
    // The bent three again, but the group has a second eye further up.
    analyse_for(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                "O O X . . . . . .\n"
                ". O X . . . . . .\n"
                "O O X . . . . . .\n"
                "O X X . . . . . .\n"
                "O O X . . . . . .\n"
                ". O O X . . . . .\n"
                ". . O X . . . . .\n",
                WHITE);
    ASSERT_EQ(dragon[8][2].status, ALIVE);
    EXPECT_EQ(offer_of("LD3", WHITE).result, 0);
}

TEST(LifeAndDeathPatterns, TwoHalfEyesSettledByOneMoveCountAsAnEye)
{
    // White on the right edge: the first-line points above and below the
    // stone at (4, 8) are half eyes that the one point (4, 7) settles.
    analyse_for(". . . . . . . . .\n"
                ". . . . . . X X X\n"
                ". . . . . . X O O\n"
                ". . . . . . X O .\n"
                ". . . . . . X . O\n"
                ". . . . . . X O .\n"
                ". . . . . . X O O\n"
                ". . . . . . X X X\n"
                ". . . . . . . . .\n",
                WHITE);
    ASSERT_EQ(dragon[4][8].half_eyes, 2);
    ASSERT_EQ(dragon[4][8].genus, 0);
    EXPECT_EQ(offer_of("LD14", WHITE).result, 0); // the pattern is worth nothing itself
    for (point p : {point{2, 7}, point{4, 8}, point{6, 8}}) {
        EXPECT_EQ(dragon[p.i][p.j].genus, 1);
        EXPECT_EQ(dragon[p.i][p.j].half_eyes, 1);
        EXPECT_EQ(dragon[p.i][p.j].half_eye_point, (point{4, 7}));
    }
}

} // namespace
} // namespace stonewit
