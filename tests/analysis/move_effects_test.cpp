// The move-effect queries over the worm and dragon tables. Positions are
// analysed with make_worms first, as move generation does.
#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "diagram.h"
#include "reading/move_effects.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::restoring;
using testing::setup_position;
using testing::vertex;

const worm_data &worm_of(const char *where)
{
    point p = vertex(where);
    return worm[p.i][p.j];
}

void analyse(const char *diagram)
{
    setup_position(diagram);
    make_worms();
}

// Back to the dragon table's state before any dragon analysis.
void clear_dragons()
{
    for (auto &row : dragon)
        for (dragon_data &d : row)
            d = dragon_data{};
}

// White D6-D5 is caught in a ladder that starts at D4, which is also its
// defence.
const char *const ladder = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . X O X . . . .
    . . . O X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White B9 in atari can be captured only into a snapback, so it has no
// attack point; Black D9 in atari has no defence.
const char *const snapback_corner = R"(
    X O . X O . . . .
    X X O O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White E5 with two liberties escapes either atari.
const char *const safe_two_liberties = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

TEST(DoesAttack, Cases)
{
    struct attack_case {
        const char *diagram;
        const char *move;
        const char *target;
        int expected;
    };
    const attack_case cases[] = {
        {ladder, "D4", "D6", 1},          // the recorded attack
        {ladder, "C5", "D5", 0},          // an atari from the wrong side lets it out
        {snapback_corner, "C9", "B9", 1}, // captures at once, with no recorded attack
        {snapback_corner, "A1", "B9", 0}, // no recorded attack: nothing less counts
        {snapback_corner, "C9", "D9", 0}, // already dead
        {snapback_corner, "C9", "E8", 0}, // an empty point holds no worm to attack
    };
    for (const attack_case &c : cases) {
        analyse(c.diagram);
        const int before = node_count;
        int answer = restoring([&] { return does_attack(vertex(c.move), vertex(c.target)); });
        EXPECT_EQ(answer != 0, c.expected != 0) << c.move << " against " << c.target;
        if (std::string(c.target) == "D9") {
            EXPECT_EQ(node_count, before) << "a dead worm is not read";
        }
    }
}

TEST(DoesAttack, EmptyTargetIsNeverAttacked)
{
    analyse(ladder);
    EXPECT_EQ(does_attack(vertex("D4"), vertex("A1")), 0);
}

TEST(DoesDefend, Cases)
{
    struct defend_case {
        const char *diagram;
        const char *move;
        const char *target;
        int expected;
    };
    const defend_case cases[] = {
        {ladder, "D4", "D6", 1},             // the recorded defence
        {ladder, "J1", "D6", 0},             // a move elsewhere
        {ladder, "D6", "D5", 0},             // an occupied point is no move
        {snapback_corner, "J1", "D9", 0},    // nothing saves a dead stone
        {safe_two_liberties, "F5", "E5", 0}, // no attack point: nothing to defend
    };
    for (const defend_case &c : cases) {
        analyse(c.diagram);
        const int before = node_count;
        int answer = restoring([&] { return does_defend(vertex(c.move), vertex(c.target)); });
        EXPECT_EQ(answer != 0, c.expected != 0) << c.move << " for " << c.target;
        if (c.diagram == safe_two_liberties) {
            EXPECT_EQ(node_count, before) << "a worm without an attack point is not read";
        }
    }
}

// White E5 between Black D5 and E6 has two liberties, F5 and E4.
TEST(PlayAttackDefendN, ARefusedMoveKeepsTheColoursAlternating)
{
    analyse(safe_two_liberties);
    const point target = vertex("E5");
    // Black F5, then White's D5 is refused (occupied), then Black E4 captures.
    const point refused_in_the_middle[] = {vertex("F5"), vertex("D5"), vertex("E4")};
    EXPECT_EQ(
        restoring([&] { return play_attack_defend_n(BLACK, 1, 3, refused_in_the_middle, target); }),
        1);
    EXPECT_EQ(
        restoring([&] { return play_attack_defend_n(BLACK, 0, 3, refused_in_the_middle, target); }),
        0)
        << "a captured target is not safe";
    // Had the refused move taken its colour's turn, White would have played E4.
    const point white_extends[] = {vertex("F5"), vertex("E4")};
    EXPECT_EQ(restoring([&] { return play_attack_defend_n(BLACK, 0, 2, white_extends, target); }),
              1);
    // No move at all: the position as it stands.
    EXPECT_EQ(restoring([&] { return play_attack_defend_n(BLACK, 1, 0, nullptr, target); }), 0);
    EXPECT_EQ(restoring([&] { return play_attack_defend_n(BLACK, 1, 0, nullptr, vertex("A1")); }),
              1)
        << "an empty target counts as captured";
}

TEST(DefendAgainst, Cases)
{
    analyse(R"(
        . . . . . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    auto ask = [](const char *move, int colour, const char *p) {
        return restoring([&] { return defend_against(vertex(move), colour, vertex(p)); });
    };
    EXPECT_EQ(ask("B9", BLACK, "A9"), 1) << "White A9 would be in atari";
    EXPECT_EQ(ask("J1", BLACK, "E5"), 0);
    EXPECT_EQ(ask("B8", BLACK, "A9"), 0) << "an occupied point is no move";
}

TEST(SetAttackPoint, AWormWithoutAnAttackAlsoGetsItsDefence)
{
    analyse(safe_two_liberties);
    ASSERT_EQ(worm_of("E5").attack_point, NO_POINT);
    set_attack_point(vertex("E5"), vertex("F5"));
    const worm_data &w = worm_of("E5");
    EXPECT_EQ(w.attack_point, vertex("F5"));
    EXPECT_EQ(w.attack_result, 1);
    EXPECT_EQ(w.defense_point, vertex("E4"));
    EXPECT_EQ(w.defense_result, 1);

    set_attack_point(vertex("E5"), NO_POINT);
    EXPECT_EQ(worm_of("E5").attack_point, NO_POINT);
    EXPECT_EQ(worm_of("E5").attack_result, 0);
    EXPECT_EQ(worm_of("E5").defense_point, vertex("E4")) << "the defence stays";
}

TEST(SetDefensePoint, RemovingTheDefenceKillsTheWholeDragon)
{
    analyse(ladder);
    ASSERT_EQ(worm_of("D6").defense_point, vertex("D4"));
    // One dragon of the white string and, say, a stone elsewhere; every other
    // point in a second dragon.
    for (auto &row : dragon)
        for (dragon_data &d : row) {
            d.origin = {8, 8};
            d.status = ALIVE;
        }
    for (const char *where : {"D6", "D5", "A1"}) {
        point p = vertex(where);
        dragon[p.i][p.j].origin = vertex("D6");
    }
    set_defense_point(vertex("D5"), NO_POINT);
    EXPECT_EQ(worm_of("D6").defense_point, NO_POINT);
    EXPECT_EQ(worm_of("D6").defense_result, 0);
    for (const char *where : {"D6", "D5", "A1"})
        EXPECT_EQ(dragon[vertex(where).i][vertex(where).j].status, DEAD) << where;
    EXPECT_EQ(dragon[0][0].status, ALIVE);

    set_defense_point(vertex("D6"), vertex("C5"));
    EXPECT_EQ(worm_of("D5").defense_point, vertex("C5"));
    EXPECT_EQ(worm_of("D5").defense_result, 1);
    clear_dragons();
}

// Black's group has two eyes, A5 and C5: filling one is suicidal.
TEST(CheckMoveSafety, Cases)
{
    analyse(R"(
        . X . X O
        X X X X O
        O O O O O
        . . . . .
        . . . . .)");
    const int value = worm_of("B5").value;
    auto safety = [](const char *where, int threshold) {
        return restoring([&] { return check_move_safety(vertex(where), BLACK, threshold); });
    };
    EXPECT_EQ(safety("A5", 0), 0);
    EXPECT_EQ(safety("A5", value), 1) << "only worms above the threshold count";
    const int before = node_count;
    EXPECT_EQ(safety("C1", 0), 1);
    EXPECT_EQ(node_count, before) << "a move next to no own worm is not played";
}

// Black D5 next to White E5; Black's E6 and F5 leave White in atari.
TEST(CapturableNeighbor, ReadsBelowTrialMoves)
{
    analyse(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    EXPECT_EQ(capturable_neighbor(vertex("D5")), 0);
    ASSERT_TRUE(push_move(3, 4, BLACK, "test"));
    ASSERT_TRUE(push_move(4, 5, BLACK, "test"));
    point lunch = NO_POINT;
    point attack = NO_POINT;
    EXPECT_EQ(capturable_neighbor(vertex("D5"), &lunch, &attack), 1);
    EXPECT_EQ(lunch, vertex("E5"));
    EXPECT_EQ(attack, vertex("E4"));
    pop_move();
    pop_move();
}

// Two dragons at A and B; each case sets the fields it needs.
TEST(DragonPairValue, Table)
{
    struct side {
        int status;
        int safety;
        int value;
        int genus;
        int half_eyes;
        int escape_route;
        int vitality;
    };
    struct pair_case {
        const char *name;
        side a;
        side b;
        bool move_on_half_eye;
        int expected;
    };
    const side alive{ALIVE, ALIVE, 100, 2, 0, 0, 3};
    const side dead{DEAD, DEAD, 85, 0, 0, 0, -5};
    const pair_case cases[] = {
        {"both alive", alive, alive, false, 0},
        {"both dead, two eyes between them",
         {DEAD, DEAD, 85, 1, 0, 0, -5},
         {DEAD, DEAD, 40, 1, 0, 0, -5},
         false,
         125},
        {"both dead, one eye and two half eyes",
         {DEAD, DEAD, 85, 1, 1, 0, -5},
         {DEAD, DEAD, 40, 0, 1, 0, -5},
         false,
         125},
        {"both dead, one eye and a half eye settled by the move",
         {DEAD, DEAD, 85, 1, 1, 0, -5},
         dead,
         true,
         170},
        {"both dead, one eye and a half eye elsewhere",
         {DEAD, DEAD, 85, 1, 1, 0, -5},
         dead,
         false,
         0},
        {"both dead, no eye", dead, dead, false, 0},
        {"alive and dead", alive, dead, false, 85},
        {"dead and alive", dead, alive, false, 85},
        {"alive and critical", alive, {UNKNOWN, CRITICAL, 85, 0, 0, 3, -2}, false, 85},
        {"alive and weak with room to run", alive, {UNKNOWN, UNKNOWN, 85, 0, 0, 5, -2}, false, 56},
        {"alive and weak in a small space", alive, {UNKNOWN, UNKNOWN, 85, 0, 0, 4, -2}, false, 85},
        {"weak with room to run and alive", {UNKNOWN, UNKNOWN, 85, 0, 0, 6, -2}, alive, false, 56},
        {"two weak, A boxed in and B healthy",
         {UNKNOWN, UNKNOWN, 85, 0, 0, 4, -2},
         {UNKNOWN, UNKNOWN, 40, 0, 0, 9, 1},
         false,
         85},
        {"two weak, A can run and B healthy",
         {UNKNOWN, UNKNOWN, 85, 0, 0, 5, -2},
         {UNKNOWN, UNKNOWN, 40, 0, 0, 9, 1},
         false,
         63},
        {"two weak, A dead-looking",
         {DEAD, DEAD, 85, 0, 0, 0, 0},
         {UNKNOWN, UNKNOWN, 40, 0, 0, 0, -1},
         false,
         85},
        {"two weak, A smaller",
         {UNKNOWN, UNKNOWN, 30, 0, 0, 0, 0},
         {UNKNOWN, UNKNOWN, 40, 0, 0, 0, -1},
         false,
         30},
        {"two weak, B smaller",
         {UNKNOWN, UNKNOWN, 85, 0, 0, 0, 0},
         {UNKNOWN, UNKNOWN, 40, 0, 0, 0, -1},
         false,
         40},
        {"two weak, B dead",
         {UNKNOWN, UNKNOWN, 30, 0, 0, 0, 0},
         {DEAD, DEAD, 40, 0, 0, 0, -1},
         false,
         40},
        {"A healthy, B can run",
         {UNKNOWN, UNKNOWN, 30, 0, 0, 0, 1},
         {UNKNOWN, UNKNOWN, 85, 0, 0, 5, -1},
         false,
         63},
        {"A healthy, B boxed in",
         {UNKNOWN, UNKNOWN, 30, 0, 0, 0, 1},
         {UNKNOWN, UNKNOWN, 85, 0, 0, 4, -1},
         false,
         85},
    };
    setup_position(ladder);
    const point a{0, 0};
    const point b{8, 8};
    const point half_eye{4, 4};
    auto set = [&](point p, point origin, const side &s) {
        dragon_data &d = dragon[p.i][p.j];
        d = dragon_data{};
        d.origin = origin;
        d.status = s.status;
        d.safety = s.safety;
        d.value = s.value;
        d.genus = s.genus;
        d.half_eyes = s.half_eyes;
        d.escape_route = s.escape_route;
        d.vitality = s.vitality;
        d.half_eye_point = s.half_eyes > 0 ? half_eye : NO_POINT;
    };
    for (const pair_case &c : cases) {
        set(a, a, c.a);
        set(b, b, c.b);
        const point move = c.move_on_half_eye ? half_eye : point{2, 2};
        EXPECT_EQ(dragon_pair_value(a, b, move), c.expected) << c.name;
    }
    set(b, a, alive);
    EXPECT_EQ(dragon_pair_value(a, b, {2, 2}), 0) << "two points of one dragon";
    clear_dragons();
}

TEST(CutMark, ReadsTheEyeRecordsOfTheOtherColour)
{
    testing::setup_empty_board(9);
    black_eye[2][3].cutting_point = 1;
    EXPECT_EQ(cut_mark({2, 3}, WHITE), 1);
    EXPECT_EQ(cut_mark({2, 3}, BLACK), 0);
    black_eye[2][3].cutting_point = 0;
}

} // namespace
} // namespace stonewit
