// The Attacker, the Defender and the Eye Finder on analysed positions. Where a
// case needs a record that a small position does not produce (a ko result, a
// critical dragon with a lunch), the analysed record is changed by hand.
#include "../analysis/analysed_position.h"
#include "analysis/moyo.h"
#include "generators/generators.h"
#include "generators/tactical_moves.h"
#include "reading/move_effects.h"
#include "reading/reading.h"
#include "reading_check.h"

#include <functional>
#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::restoring;
using testing::vertex;

// The running best move of one move generation, as the driver starts it.
struct running_best {
    point move = NO_POINT;
    int value = -1;
    int tie_count = 2;
};

using generator = int (*)(int &, int &, int &, int &, int, int, int);

int ask_generator(generator find, running_best &best, int colour, point after_shapes = NO_POINT)
{
    return restoring([&] {
        return find(best.move.i, best.move.j, best.value, best.tie_count, colour, after_shapes.i,
                    after_shapes.j);
    });
}

void analyse(const char *diagram, int colour)
{
    testing::analyse_position(diagram);
    estimate_moyo(colour);
}

// Changes the record of the worm at p (and of every stone of it).
void change_worm(const char *where, const std::function<void(worm_data &)> &change)
{
    const point p = vertex(where);
    const point origin = worm[p.i][p.j].origin;
    change(worm[origin.i][origin.j]);
    spread_worm(origin);
}

// Changes the record of the dragon at p at every point of it.
void change_dragon(const char *where, const std::function<void(dragon_data &)> &change)
{
    const point p = vertex(where);
    const point origin = dragon[p.i][p.j].origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                change(dragon[i][j]);
}

// White D6-D5 is caught in a ladder that starts at D4, which is also its
// defence; with Black F3 on the board the net at C4 captures it too.
const char *const ladder = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . X O X . . . .
    . . . O X . . . .
    . . . . . . . . .
    . . . . . X . . .
    . . . . . . . . .
    . . . . . . . . .)";

TEST(Attacker, ProposesTheAttackPointOfACapturableAndDefendableWorm)
{
    analyse(ladder, BLACK);
    running_best best;
    EXPECT_EQ(ask_generator(find_attack_move, best, BLACK), 1);
    EXPECT_EQ(best.move, vertex("D4"));
    EXPECT_GT(best.value, 0);

    running_best for_white;
    EXPECT_EQ(ask_generator(find_attack_move, for_white, WHITE), 0) << "no black worm is weak";
    EXPECT_EQ(for_white.move, NO_POINT);
}

TEST(Attacker, LosesTenForEachResultThatIsAKo)
{
    analyse(ladder, BLACK);
    running_best sure;
    ask_generator(find_attack_move, sure, BLACK);
    ASSERT_GT(sure.value, 20);

    struct ko_case {
        int attack_result;
        int defense_result;
        int loss;
    };
    for (ko_case c :
         {ko_case{READ_KO_FIRST, READ_SUCCESS, 10}, ko_case{READ_SUCCESS, READ_KO_THREAT, 10},
          ko_case{READ_KO_THREAT, READ_KO_FIRST, 20}}) {
        analyse(ladder, BLACK);
        change_worm("D5", [&](worm_data &w) {
            w.attack_result = c.attack_result;
            w.defense_result = c.defense_result;
        });
        running_best best;
        EXPECT_EQ(ask_generator(find_attack_move, best, BLACK), 1);
        EXPECT_EQ(best.move, vertex("D4"));
        EXPECT_EQ(best.value, sure.value - c.loss)
            << "attack " << c.attack_result << ", defence " << c.defense_result;
    }
}

TEST(Attacker, AValueBelowZeroBecomesZeroAndIsStillOffered)
{
    analyse(ladder, BLACK);
    change_worm("D5", [](worm_data &w) {
        w.value = 0;
        w.attack_result = READ_KO_FIRST;
    });
    running_best best;
    EXPECT_EQ(ask_generator(find_attack_move, best, BLACK), 1);
    EXPECT_EQ(best.move, vertex("D4"));
    EXPECT_EQ(best.value, 0);
}

TEST(Attacker, TakesOverTheEarlierMoveWhenItCapturesToo)
{
    analyse(ladder, BLACK);
    running_best best;
    best.move = vertex("C4");
    best.value = 10;
    EXPECT_EQ(ask_generator(find_attack_move, best, BLACK, vertex("C4")), 1);
    EXPECT_EQ(best.move, vertex("C4"));
    EXPECT_GT(best.value, 10);
    EXPECT_EQ(worm[3][3].attack_point, vertex("C4")) << "the worm's attack point moves";
    EXPECT_EQ(worm[4][3].attack_point, vertex("C4"));

    analyse(ladder, BLACK);
    running_best elsewhere;
    elsewhere.move = vertex("A9");
    elsewhere.value = 10;
    EXPECT_EQ(ask_generator(find_attack_move, elsewhere, BLACK, vertex("A9")), 1);
    EXPECT_EQ(elsewhere.move, vertex("D4")) << "A9 does not capture D5";
    EXPECT_EQ(worm[3][3].attack_point, vertex("D4"));
}

// Black A7 in atari: White's capture at B7 would leave his five stones with
// the one liberty A7, so Black takes them back (a snapback). The analysis
// gives the stone no attack point; a pattern might, so the test sets it.
const char *const snapback_corner = R"(
    X . O X . . .
    O O O X . . .
    X X X X . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .)";

TEST(Attacker, NeverCapturesALoneStoneIntoASnapback)
{
    analyse(snapback_corner, WHITE);
    set_attack_point(vertex("A7"), vertex("B7"));
    ASSERT_EQ(worm[0][0].defense_point, vertex("B7")) << "Black saves it by capturing first";
    running_best best;
    EXPECT_EQ(ask_generator(find_attack_move, best, WHITE), 0);
    EXPECT_EQ(best.move, NO_POINT);
}

TEST(Defender, DoesNotSaveALoneStoneThatTheCaptureWouldSnapBack)
{
    analyse(snapback_corner, BLACK);
    set_attack_point(vertex("A7"), vertex("B7"));
    ASSERT_EQ(worm[0][0].defense_point, vertex("B7"));
    running_best best;
    EXPECT_EQ(ask_generator(find_defense_move, best, BLACK), 0);
    EXPECT_EQ(best.move, NO_POINT);
}

TEST(Defender, ProposesTheDefencePointOfItsOwnWorm)
{
    analyse(ladder, WHITE);
    running_best best;
    EXPECT_EQ(ask_generator(find_defense_move, best, WHITE), 1);
    EXPECT_EQ(best.move, vertex("D4"));
    EXPECT_GT(best.value, 0);
    running_best for_black;
    EXPECT_EQ(ask_generator(find_defense_move, for_black, BLACK), 0);
}

TEST(PassiveDefense, TellsWhetherTheSavingMoveAlsoThreatensANeighbour)
{
    // White D5, saved at D4 (set by hand): there D4 also ataris Black D3
    // when White holds C3 and E3.
    struct threat_case {
        const char *diagram;
        int threat;
    };
    for (threat_case c : {threat_case{R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . X . . . . .
            . . X O X . . . .
            . . . . . . . . .
            . . O X O . . . .
            . . . . . . . . .
            . . . . . . . . .)",
                                      1},
                          threat_case{R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . X . . . . .
            . . X O X . . . .
            . . . . . . . . .
            . . . X . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
                                      0}}) {
        analyse(c.diagram, WHITE);
        change_worm("D5", [](worm_data &w) { w.defense_point = vertex("D4"); });
        EXPECT_EQ(restoring([] { return passive_defense(vertex("D5"), WHITE); }), c.threat);
    }
}

// Black C6 as a critical dragon with one eye and a half eye at A1, whose
// lunch is White D6-D5 (attack D4, defence set to C5).
void critical_dragon_with_lunch(int colour)
{
    analyse(ladder, colour);
    change_worm("D5", [](worm_data &w) { w.defense_point = vertex("C5"); });
    change_dragon("C6", [](dragon_data &d) {
        d.status = CRITICAL;
        d.genus = 1;
        d.half_eyes = 1;
        d.half_eye_point = vertex("A1");
        d.lunch = vertex("D6");
    });
}

TEST(EyeFinder, CapturesTheLunchOfItsOwnCriticalDragon)
{
    critical_dragon_with_lunch(BLACK);
    running_best best;
    EXPECT_EQ(ask_generator(find_eye_move, best, BLACK), 1);
    EXPECT_EQ(best.move, vertex("D4"));
    const point c6 = vertex("C6");
    EXPECT_EQ(best.value, dragon[c6.i][c6.j].value + worm[3][3].value);
}

TEST(EyeFinder, DefendsTheLunchOfTheOpponentsCriticalDragon)
{
    critical_dragon_with_lunch(WHITE);
    running_best best;
    EXPECT_EQ(ask_generator(find_eye_move, best, WHITE), 1);
    EXPECT_EQ(best.move, vertex("C5"));
}

TEST(EyeFinder, SkipsADragonWhoseLunchCannotBeSaved)
{
    critical_dragon_with_lunch(BLACK);
    change_worm("D5", [](worm_data &w) { w.defense_point = NO_POINT; });
    running_best best;
    EXPECT_EQ(ask_generator(find_eye_move, best, BLACK), 0);
}

TEST(EyeFinder, PlaysTheConnectionToADragonWithAnEyeInsteadOfTheHalfEye)
{
    struct connection_case {
        int partner_genus;
        const char *expected;
    };
    for (connection_case c : {connection_case{1, "E7"}, connection_case{0, "A1"}}) {
        critical_dragon_with_lunch(BLACK);
        change_dragon("C6", [](dragon_data &d) {
            d.lunch = NO_POINT;
            d.connect_partner = dragon[3][3].origin;
            d.connect_move = vertex("E7");
        });
        // All Black's stones form one dragon; the partner is a hand-made
        // record at White's.
        change_dragon("D6", [&](dragon_data &d) { d.genus = c.partner_genus; });
        running_best best;
        EXPECT_EQ(ask_generator(find_eye_move, best, BLACK), 1);
        EXPECT_EQ(best.move, vertex(c.expected)) << "partner genus " << c.partner_genus;
        const point c6 = vertex("C6");
        EXPECT_EQ(best.value, dragon[c6.i][c6.j].value);
    }
}

TEST(EyeFinder, DestroysTheFourPointEyeOfAWeakDragonButNeverBySuicide)
{
    // Hand-made eye records, owned by the black dragon C6: first at J9 alone
    // (White would be captured there at once: suicide), then at G2 too.
    analyse(R"(
        . . . . . . . X .
        . . . . . . . . X
        . . . X . . . . .
        . . X O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .)",
            WHITE);
    change_dragon("C6", [](dragon_data &d) {
        d.genus = 1;
        d.half_eyes = 2;
        d.connect_partner = NO_POINT;
        d.escape_route = 4;
    });
    const point c6 = dragon[3][2].origin;
    auto mark_four_point_space = [&](const char *where) {
        const point p = vertex(where);
        eye_data &eye = black_eye[p.i][p.j];
        eye.esize = 4;
        eye.msize = 1;
        eye.marginal_neighbor_count = 1;
        eye.owner_dragon = c6;
    };
    mark_four_point_space("J9");
    running_best suicide_only;
    EXPECT_EQ(ask_generator(find_eye_move, suicide_only, WHITE), 0);
    EXPECT_EQ(suicide_only.move, NO_POINT);

    mark_four_point_space("G2");
    running_best best;
    EXPECT_EQ(ask_generator(find_eye_move, best, WHITE), 1);
    EXPECT_EQ(best.move, vertex("G2"));
    EXPECT_EQ(best.value, dragon[c6.i][c6.j].value);
}

} // namespace
} // namespace stonewit
