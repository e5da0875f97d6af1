// attack_string and defend_string on one position per behaviour: each case is
// a diagram and a question with its expected answer ("attack D5 -> 1 D4").
#include "board/board.h"
#include "diagram.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

using testing::ask;
using testing::setup_position;

struct question {
    std::string text;
    std::string answer;
};

struct reading_case {
    const char *name;
    const char *diagram;
    std::vector<question> questions;
};

const reading_case cases[] = {
    {"a ladder that works: the atari from below drives White to the edge", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)",
     {{"attack D6", "1 D4"}, {"defend D6", "1 D4"}}},
    {"the same ladder broken by a white stone on its path", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .)",
     {{"attack D6", "0"}, {"defend D6", "1 D4"}}},
    {"a stone in atari whose extension is caught in the ladder", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)",
     {{"defend D6", "0"}, {"attack D6", "1 D5"}}},
    {"the stone in atari escapes when the ladder is broken", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .)",
     {{"defend D6", "1 D5"}}},
    {"a net: neither atari works, the cap at F4 does", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . X . .
        . . . X O . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .)",
     {{"attack E5", "1 F4"}, {"defend E5", "1 E4"}}},
    {"a snapback: taking D7 at C7 loses three stones, so D7 is not capturable", R"(
        . X . X O . .
        . X O O X . .
        . . X X . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .)",
     {{"attack D7", "0"}, {"defend C6", "0"}, {"attack C6", "1 C7"}}},
    {"saved by capturing a neighbour in atari before extending", R"(
        . X O O X . .
        . X O X O . .
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .)",
     {{"defend C7", "1 D5"}, {"attack C7", "1 C5"}}},
    {"out of reach: five liberties", R"(
        . . . . . . .
        . . . . . . .
        . . . O O . .
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .)",
     {{"attack D5", "0"}, {"defend D5", "1"}}},
    {"an empty point", R"(
        . . . . .
        . . . . .
        . . . . .
        . . . . .
        . . . . .)",
     {{"attack C3", "0"}, {"defend C3", "0"}}},
};

void PrintTo(const reading_case &c, std::ostream *out) { *out << c.name; }

class AttackDefend : public ::testing::TestWithParam<reading_case> {};

TEST_P(AttackDefend, AnswersAsExpected)
{
    const reading_case &c = GetParam();
    setup_position(c.diagram);
    for (const question &q : c.questions)
        EXPECT_EQ(ask(q.text), q.answer) << c.name << ": " << q.text;
}

INSTANTIATE_TEST_SUITE_P(Positions, AttackDefend, ::testing::ValuesIn(cases));

// Black has just taken the ko at D4; White's E4 is left in atari and cannot
// extend (F4 has no liberty), so its only rescue is retaking the ko.
const char *const ko_before_capture = R"(
    . . . . . . .
    . . . O . . .
    . . X O X X .
    . X O . O . X
    . . X O X X .
    . . . O . . .
    . . . . . . .)";

TEST(Ko, TheStoneThatTookTheKoCanOnlyBeRetakenAfterAThreat)
{
    setup_position(ko_before_capture);
    place_stone(3, 3, BLACK);
    ASSERT_EQ(ko_point, (point{3, 2}));
    EXPECT_EQ(ask("attack D4"), "3 C4");
    EXPECT_EQ(ask("defend D4"), "1 F4");
}

TEST(Ko, AStringSavedOnlyByRetakingTheKoFallsBackToIt)
{
    setup_position(ko_before_capture);
    place_stone(3, 3, BLACK);
    EXPECT_EQ(ask("defend E4"), "3 C4");
    EXPECT_EQ(ask("attack E4"), "1 F4");

    point move = NO_POINT;
    point captured = NO_POINT;
    EXPECT_EQ(testing::restoring([&] {
                  return break_chain(3, 4, &move.i, &move.j, &captured.i, &captured.j);
              }),
              READ_KO_THREAT);
    EXPECT_EQ(move, (point{3, 2}));
    EXPECT_EQ(captured, (point{3, 3}));
}

TEST(Ko, RetakingTheKoDefendsEvenWhenTheAttackerCanRetakeIt)
{
    // As above, but E4 may now extend to F4 (into atari). After White retakes
    // the ko at C4, Black can capture E4 only by retaking the ko at D4 in
    // turn (an attack needing a threat, code 3): the recapture is still a
    // defence, through a ko in which White needs the first threat.
    setup_position(R"(
        . . . . . . .
        . . . O . . .
        . . X O X X .
        . X O . O . .
        . . X O X X .
        . . . O . . .
        . . . . . . .)");
    place_stone(3, 3, BLACK);
    ASSERT_TRUE(push_ko_move(3, 2, WHITE, "test"));
    EXPECT_EQ(ask("attack E4"), "3 D4");
    pop_move();
    EXPECT_EQ(ask("defend E4"), "3 C4");
}

TEST(Ko, TakingTheKoFirstAttacksWithCodeTwo)
{
    // Before the capture Black's D4 takes the ko and puts E4 in atari: White
    // needs a ko threat to retake, so the attack works through a ko that Black
    // takes first.
    setup_position(ko_before_capture);
    EXPECT_EQ(ask("attack E4"), "2 D4");
}

TEST(DefendMany, AKoAnswerOfThreeOrFourLibertyDefenceIsReportedAsSuccess)
{
    // White's F2 threatens G2, but Black's answer turns the fight into a ko:
    // break_chain2 reports the ko, defend3 a plain success with the same move.
    setup_position(R"(
        . . . . . . .
        . . . . . . .
        . . . . . X X
        . . . X . O .
        . . . X O O O
        . . . . X . X
        . . . . . X .)");
    point press = NO_POINT;
    int code = testing::restoring([&] { return break_chain2(3, 5, &press.i, &press.j); });
    ASSERT_EQ(code, READ_KO_THREAT);
    point move = NO_POINT;
    EXPECT_EQ(testing::restoring([&] { return defend3(3, 5, &move.i, &move.j); }), READ_SUCCESS);
    EXPECT_EQ(move, press);
    EXPECT_EQ(ask("defend F4"), "1 F2");
}

TEST(EntryPoints, APointOffTheBoardHasNoStringToRead)
{
    setup_position(". . .\n. X .\n. . .");
    for (point p : {point{3, 3}, point{-1, 0}, point{1, 5}}) {
        EXPECT_EQ(testing::restoring([&] { return attack_string(p.i, p.j); }), READ_FAIL);
        EXPECT_EQ(testing::restoring([&] { return defend_string(p.i, p.j); }), READ_FAIL);
    }
}

TEST(Defend1, AStringWithoutExactlyOneLibertyIsAnInternalError)
{
    setup_position(R"(
        . . . . .
        . . . . .
        . . O . .
        . . . . .
        . . . . .)");
    EXPECT_EXIT(defend1(2, 2), ::testing::ExitedWithCode(1), "one liberty");
}

TEST(FindCap2, PlaysTheCornerPointBetweenTheDiagonalLiberties)
{
    setup_position(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . X . .
        . . . X O . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    // The liberties are found as E4 then F5: the cap is at (E4's row, F5's column).
    point cap = NO_POINT;
    EXPECT_EQ(testing::restoring([&] { return find_cap2(4, 4, &cap.i, &cap.j); }), READ_SUCCESS);
    EXPECT_EQ(testing::vertex_text(cap), "F4");
}

TEST(FindCap2, NeedsDiagonalLiberties)
{
    setup_position(R"(
        . . . . . . .
        . . . . . . .
        . . . X . . .
        . . X O . . .
        . . . X . . .
        . . . . . . .
        . . . . . . .)");
    int node_before = node_count;
    EXPECT_EQ(find_cap2(3, 3), READ_FAIL);
    EXPECT_EQ(node_count, node_before);
}

TEST(AttackString, EveryStoneOfTheStringGivesTheSameAnswer)
{
    // The ladder two moves on: White has three stones.
    setup_position(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . O O X . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    for (const char *stone : {"D6", "D5", "C5"}) {
        clear_reading_cache(current_reading_cache());
        EXPECT_EQ(ask(std::string("attack ") + stone), "1 B5") << stone;
        clear_reading_cache(current_reading_cache());
        EXPECT_EQ(ask(std::string("defend ") + stone), "1 B5") << stone;
    }
}

} // namespace
} // namespace stonewit
