// The Semeai Player: races between an own dead dragon and a weak opponent
// dragon, read by counting liberties, on positions analysed as move
// generation analyses them.
#include "../analysis/analysed_position.h"
#include "board/trace.h"
#include "generators/generators.h"
#include "generators/semeai.h"
#include "reading_check.h"
#include "shared_positions.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::analyse_position;
using testing::even_race;
using testing::point_map;
using testing::restoring;
using testing::vertex;
using testing::vertex_text;
using testing::won_race;

// The same race with Black's wall on E1, White with five liberties: won_race.

// The same race with White's wall on B1: Black has five liberties.
const char *const lost_race = R"(
    . O . O X . X . .
    O O O O X X X X X
    O O O X X X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O O X O . X . . .)";

// White's string D2-D6 shares D1 with Black's C1-C6; five outside
// liberties each (B2-B6, E2-E6). Black's stone on D1 gains a liberty (E1)
// and takes one from White, so the shared point is the move.
const char *const one_shared = R"(
    . O . O X . X . .
    O O O O X X X X X
    O O O X X X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O O X . . . X . .)";

// White's string D3-D6 shares D2 with Black's C1-C6; Black has seven
// liberties of his own (B1-B6, D1), White four (E3-E6): neither side is one
// liberty behind the other.
const char *const shared_seki = R"(
    . O . O X . X . .
    O O O O X X X X X
    O O O X X X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X . . X . . .
    O . X . . . X . .)";

// White's stones D1-F6 have the eye E5 and the two points E1-E2 of their own
// and join White's wall in one dragon (origin B9). A Black stone thrown in at
// E2 is captured at once.
const char *const throw_in = R"(
    . O . O X . X . .
    O O O O X X X X X
    O O O X X X X . .
    O . X O O O X . .
    O . X O . O X . .
    O . X O O O X . .
    O . X O O O X . .
    O . X O . O X . .
    O . X O . O X . .)";

// Black's stones C1-C5 and D3-D5 touch White's dead string in Black's eye
// space and so join the dragon of Black's wall, whose origin is elsewhere.
const char *const merged_into_wall = R"(
    . O . O O X . X .
    O O O O O X X X X
    O O O O X X X . .
    O O O O X X X . .
    O . X X O . X . .
    O . X X O . X . .
    O . X X O . X . .
    O . X . O . X . .
    O . X . O . X . .)";

const dragon_data &dragon_of(const char *where)
{
    const point p = vertex(where);
    return dragon[p.i][p.j];
}

// Runs call with the general trace captured and returns what it wrote.
template <class Call> std::string traced(Call call)
{
    const unsigned saved = trace_mask;
    trace_mask = TRACE_GENERAL;
    ::testing::internal::CaptureStderr();
    call();
    std::string text = ::testing::internal::GetCapturedStderr();
    trace_mask = saved;
    return text;
}

struct race_case {
    const char *name;
    const char *diagram;
    const char *me;
    const char *them;
    int value;
    const char *move;
    const char *verdict; // a line the analyzer traces on the way
};

void PrintTo(const race_case &c, std::ostream *out) { *out << c.name; }

class SemeaiAnalyzer : public ::testing::TestWithParam<race_case> {};

TEST_P(SemeaiAnalyzer, Answers)
{
    const race_case &c = GetParam();
    analyse_position(c.diagram);
    point move = NO_POINT;
    int value = 0;
    const std::string trace_text = traced([&] {
        value = restoring(
            [&] { return semeai_analyzer(vertex(c.me), vertex(c.them), move.i, move.j, BLACK); });
    });
    EXPECT_EQ(value, c.value);
    if (c.value > 0) {
        EXPECT_EQ(vertex_text(move), c.move);
    }
    EXPECT_NE(trace_text.find(c.verdict), std::string::npos) << trace_text;
}

INSTANTIATE_TEST_SUITE_P(
    Races, SemeaiAnalyzer,
    ::testing::Values(
        race_case{"critical", even_race, "C6", "D6", 95, "E1",
                  "Move is critical if we are to win this semeai\n"},
        race_case{"won", won_race, "C6", "D6", -1, "",
                  "semeai is already won : not worth playing\n"},
        race_case{"lost", lost_race, "C6", "D6", -1, "",
                  "semeai is already lost : not worth playing\n"},
        race_case{"seki", shared_seki, "C6", "D6", -1, "", "seki : not worth playing\n"},
        // Black's dragon is not dead: 75 + 10 for White's.
        race_case{"one_behind_with_a_shared_liberty", one_shared, "C6", "D6", 85, "D1",
                  ": considering move further D1\n"},
        race_case{"unsafe", throw_in, "C6", "B9", -1, "", "Move at E2 not tactically safe.\n"}),
    [](const ::testing::TestParamInfo<race_case> &param) { return std::string(param.param.name); });

struct count_case {
    const char *name;
    const char *diagram;
    const char *me;
    const char *them;
    int common;
    int mine;
    int theirs;
};

void PrintTo(const count_case &c, std::ostream *out) { *out << c.name; }

class SemeaiLiberties : public ::testing::TestWithParam<count_case> {};

// The analyzer's trace names each liberty it counts, one line each.
TEST_P(SemeaiLiberties, AreCountedAgainstTheWormOrigins)
{
    const count_case &c = GetParam();
    analyse_position(c.diagram);
    point move = NO_POINT;
    const std::string trace_text =
        traced([&] { semeai_analyzer(vertex(c.me), vertex(c.them), move.i, move.j, BLACK); });
    int common = 0;
    int mine = 0;
    int theirs = 0;
    for (std::size_t at = trace_text.find("\n- "); at != std::string::npos;
         at = trace_text.find("\n- ", at + 1)) {
        const std::string line = trace_text.substr(at + 1, trace_text.find('\n', at + 1) - at - 1);
        common += line.ends_with(" is a common liberty");
        mine += line.ends_with(std::string(" is a liberty of ") + c.me + " only");
        theirs += line.ends_with(std::string(" is a liberty of ") + c.them + " only");
    }
    EXPECT_EQ(common, c.common);
    EXPECT_EQ(mine, c.mine);
    EXPECT_EQ(theirs, c.theirs);
}

INSTANTIATE_TEST_SUITE_P(
    Races, SemeaiLiberties,
    ::testing::Values(count_case{"own_and_shared", shared_seki, "C6", "D6", 1, 7, 4},
                      // Black's dragon has its origin in the wall: neither
                      // B1-B5 nor the points Black shares with White count
                      // for C5.
                      count_case{"dragon_origin_elsewhere", merged_into_wall, "C5", "E5", 0, 0, 7}),
    [](const ::testing::TestParamInfo<count_case> &param) {
        return std::string(param.param.name);
    });

TEST(SemeaiPlayer, PlaysTheCriticalRaceOnce)
{
    analyse_position(even_race);
    int i = -1;
    int j = -1;
    int best_value = -1;
    int tie_count = 2;
    EXPECT_EQ(restoring([&] { return find_semeai_move(i, j, best_value, tie_count, BLACK); }), 1);
    EXPECT_EQ(vertex_text(point{i, j}), "E1");
    EXPECT_EQ(best_value, 95);
    // Six pairs of stones meet one after the other: one analysis, one offer.
    EXPECT_EQ(tie_count, 2);
    // Only the two racing dragons are marked; the living walls beside them
    // (vitality not negative) are not analysed.
    EXPECT_EQ(point_map([](point p) { return dragon[p.i][p.j].semeai_mark ? 'm' : '.'; }),
              ".........\n"
              ".........\n"
              ".........\n"
              "..mm.....\n"
              "..mm.....\n"
              "..mm.....\n"
              "..mm.....\n"
              "..mm.....\n"
              "..mm.....\n");
}

TEST(SemeaiPlayer, OffersNothingForARaceAlreadyDecided)
{
    for (const char *diagram : {won_race, lost_race}) {
        analyse_position(diagram);
        int i = -1;
        int j = -1;
        int best_value = -1;
        int tie_count = 2;
        EXPECT_EQ(find_semeai_move(i, j, best_value, tie_count, BLACK), 0);
        EXPECT_EQ((point{i, j}), NO_POINT);
        EXPECT_EQ(best_value, -1);
        EXPECT_EQ(dragon_of("C6").semeai_mark, 1) << "examined all the same";
    }
}

TEST(SemeaiPlayer, ReadsTheRaceForWhiteToo)
{
    analyse_position(won_race);
    int i = -1;
    int j = -1;
    int best_value = -1;
    int tie_count = 2;
    // White's dead string touches Black's dead string, whose vitality is
    // negative: White's race is read as well, and White is behind.
    EXPECT_EQ(find_semeai_move(i, j, best_value, tie_count, WHITE), 0);
    EXPECT_EQ(dragon_of("D6").semeai_mark, 1);
}

TEST(BordersDragon, LooksAtTheDragonOriginsOfTheNeighbours)
{
    analyse_position(even_race);
    const point black_string = dragon_of("C1").origin;
    EXPECT_EQ(borders_dragon(vertex("B1").i, vertex("B1").j, black_string), 1);
    EXPECT_EQ(borders_dragon(vertex("E1").i, vertex("E1").j, black_string), 0);
    EXPECT_EQ(borders_dragon(vertex("A9").i, vertex("A9").j, black_string), 0);
}

} // namespace
} // namespace stonewit
