// The move generation driver: the order of the generators, the shared tie
// rule, the record behind stonewit-top-moves, and the pass.
#include "../analysis/analysed_position.h"
#include "analysis/moyo.h"
#include "board/random.h"
#include "generators/generators.h"
#include "generators/genmove.h"
#include "generators/offer_move.h"
#include "reading_check.h"
#include "shared_positions.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::restoring;
using testing::vertex;

struct chosen_move {
    point move;
    int value;
};

chosen_move generate(int colour)
{
    return restoring([&] {
        chosen_move chosen{};
        chosen.value = genmove(chosen.move.i, chosen.move.j, colour);
        return chosen;
    });
}

// Black has just taken the ko: nothing is left to play.
void settled_after_the_ko()
{
    testing::setup_position(testing::settled_with_a_ko);
    place_stone(4, 5, BLACK);
}

TEST(Genmove, PassesWhenNoGeneratorProposesAnything)
{
    settled_after_the_ko();
    ASSERT_EQ(ko_point, vertex("E5"));
    const chosen_move chosen = generate(WHITE);
    EXPECT_EQ(chosen.value, -1);
    EXPECT_EQ(chosen.move, (point{9, 9}));
    const move_generation_record &record = last_move_generation();
    EXPECT_TRUE(record.done);
    EXPECT_EQ(record.move, (point{9, 9}));
    EXPECT_EQ(record.value, -1);
    EXPECT_EQ(record.proposal_count, 0);
}

// The first move of a new game: the board is empty, so the dragon analysis
// does not run, and the dragons of the last analysed position are gone.
TEST(Genmove, OnAnEmptyBoardPlaysForNoDragonOfTheLastPosition)
{
    testing::analyse_position(testing::won_race);
    // White's D-column dragon as a critical one with three half eyes and a
    // high value, its last half eye settled at A1.
    const point origin = dragon[4][3].origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin) {
                dragon[i][j].status = CRITICAL;
                dragon[i][j].half_eyes = 3;
                dragon[i][j].lunch = NO_POINT;
                dragon[i][j].value = 500;
                dragon[i][j].half_eye_point = vertex("A1");
            }

    testing::setup_empty_board(9);
    const chosen_move chosen = generate(BLACK);
    EXPECT_NE(chosen.move, vertex("A1"));
    const move_generation_record &record = last_move_generation();
    for (int k = 0; k < record.proposal_count; k++)
        EXPECT_STRNE(record.proposals[k].generator, "Eye Finder");
}

TEST(Genmove, WithNothingToPlayReconsidersTheOpponentsDeadDragonsOfARace)
{
    testing::analyse_position(testing::won_race);
    ASSERT_EQ(dragon[4][3].status, DEAD);
    ASSERT_EQ(dragon[4][2].status, DEAD);

    const chosen_move chosen = generate(BLACK);
    EXPECT_EQ(chosen.value, -1) << "the race needs no move";
    for (int i = 3; i < 9; i++) {
        EXPECT_EQ(dragon[i][3].semeai_mark, 1) << "row " << i;
        EXPECT_EQ(dragon[i][3].status, UNKNOWN) << "White's D" << 9 - i;
        EXPECT_EQ(dragon[i][2].status, DEAD) << "Black's own C" << 9 - i << " stays dead";
    }
}

TEST(Genmove, FillsANeutralPointWhenNothingElseIsLeft)
{
    // The same two living groups with one neutral point between them, E5.
    testing::setup_position(R"(
        . X X X X O O O .
        X X X X X O O O O
        X X X X X O O O O
        X X X X X O O O O
        X . X X . O O . O
        X X X X X O O O O
        X X X X X O O O O
        X X X X X O O O O
        . X X X X O O O .)");
    for (int colour : {WHITE, BLACK}) {
        const chosen_move chosen = generate(colour);
        EXPECT_EQ(chosen.move, vertex("E5"));
        EXPECT_EQ(chosen.value, 1);
        const move_generation_record &record = last_move_generation();
        ASSERT_EQ(record.proposal_count, 1);
        EXPECT_STREQ(record.proposals[0].generator, "liberty filling");
    }
}

// Where the generator comes in the driver's order of steps.
int step_index(const char *generator)
{
    constexpr std::array<const char *, 7> order{"Fuseki Player",  "Semeai Player", "Shape Seer",
                                                "Attacker",       "Defender",      "Eye Finder",
                                                "liberty filling"};
    for (std::size_t k = 0; k < order.size(); k++)
        if (std::strcmp(order[k], generator) == 0)
            return static_cast<int>(k);
    ADD_FAILURE() << "unknown generator " << generator;
    return -1;
}

TEST(Genmove, AsksTheGeneratorsInOrderAndRecordsWhoSetTheMove)
{
    // Black to capture White D6-D5 in a ladder.
    testing::setup_position(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .)");
    const chosen_move chosen = generate(BLACK);
    EXPECT_EQ(chosen.move, vertex("D4"));
    const move_generation_record &record = last_move_generation();
    ASSERT_GE(record.proposal_count, 1);
    const generator_proposal &last = record.proposals[record.proposal_count - 1];
    EXPECT_EQ(last.move, chosen.move);
    EXPECT_EQ(last.value, chosen.value);
    EXPECT_EQ(record.move, chosen.move);
    for (int k = 1; k < record.proposal_count; k++) {
        EXPECT_LT(step_index(record.proposals[k - 1].generator),
                  step_index(record.proposals[k].generator));
        EXPECT_LE(record.proposals[k - 1].value, record.proposals[k].value);
    }
}

// White D6 in atari (captured or saved at E6) and Black F4 in atari (at
// E4), the same shape turned round with the colours exchanged: for Black,
// capturing D6 and saving F4 are worth the same.
const char *const twin_ataris = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . X O . . . . .
    . . . X . O . . .
    . . . . . X O . .
    . . . . . O . . .
    . . . . . . . . .
    . . . . . . . . .)";

TEST(Genmove, TiedCandidatesOfDifferentGeneratorsAreChosenAlike)
{
    testing::analyse_position(twin_ataris);
    estimate_moyo(BLACK);
    const point capture = vertex("E6");
    const point save = vertex("E4");
    const point third = vertex("A1"); // an equal candidate of a later generator

    constexpr int draws = 3000;
    int counts[3] = {};
    int tied_value = -1;
    for (int draw = 0; draw < draws; draw++) {
        engine_srand(static_cast<unsigned>(draw));
        int i = -1;
        int j = -1;
        int value = -1;
        int tie_count = 2;
        ASSERT_EQ(find_attack_move(i, j, value, tie_count, BLACK, -1, -1), 1);
        ASSERT_EQ((point{i, j}), capture);
        find_defense_move(i, j, value, tie_count, BLACK, -1, -1);
        if (draw == 0) {
            tied_value = value;
            ASSERT_EQ(tie_count, 3) << "the Defender's candidate ties with the Attacker's";
        }
        offer_move(third, tied_value, i, j, value, tie_count);
        const point chosen{i, j};
        counts[chosen == capture ? 0 : chosen == save ? 1 : 2]++;
        ASSERT_TRUE(chosen == capture || chosen == save || chosen == third);
    }
    for (int count : counts)
        EXPECT_NEAR(count, draws / 3, draws / 20);

    // A higher value takes the move outright and starts the count again.
    int i = capture.i;
    int j = capture.j;
    int value = tied_value;
    int tie_count = 4;
    EXPECT_EQ(offer_move(third, tied_value + 1, i, j, value, tie_count), 1);
    EXPECT_EQ((point{i, j}), third);
    EXPECT_EQ(tie_count, 2);
    EXPECT_EQ(offer_move(capture, tied_value, i, j, value, tie_count), 0) << "a lower value";
}

} // namespace
} // namespace stonewit
