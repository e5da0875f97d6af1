// Liberty filling: the neutral points left between the two sides' areas, the
// preparatory moves that make a fill possible, and the sides of a point.
#include "../analysis/analysed_position.h"
#include "generators/generators.h"
#include "generators/liberty_filling.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::analyse_position;
using testing::restoring;
using testing::vertex;
using testing::vertex_text;

// Two living groups with the whole column D between them.
const char *const open_dame = R"(
    O O O . X X X
    O . O . X . X
    O O O . X X X
    O O O . X X X
    O O O . X X X
    O . O . X . X
    O O O . X X X)";

// One neutral point left, D4. A Black stone there would have only E4 and be
// captured; Black connects at E4 first. White fills D4 at once.
const char *const connect_first = R"(
    O O O O X X X
    O . O O X . X
    O O O O X X X
    O O O . . X X
    O O O O X X X
    O . O O X . X
    O O O O X X X)";

// The same with both points played: nothing is left to fill.
const char *const settled = R"(
    O O O O X X X
    O . O O X . X
    O O O O X X X
    O O O O X X X
    O O O O X X X
    O . O O X . X
    O O O O X X X)";

// Black's wall is short of liberties: a Black stone on the neutral point D6
// joins E6 and can be captured. It touches White's stone E5, in atari at D5,
// which Black takes first.
const char *const capture_first = R"(
    O O O O O X X
    O . O . X . X
    O O O . O X X
    O O O O X X X
    O O O O X X X
    O . O O X . X
    O O O O X X X)";

// Living walls with column E between them, and a dead inessential stone in
// each side's area (C7 Black's, J7 White's).
const char *const walls_with_dead_stones = R"(
    O O O O . X X X X
    O . . O . X . . .
    O . X O . X . . O
    O . . O . X . . .
    O O O O . X X X X
    O . O O . X . X X
    O O O O . X X X X
    O . O O . X . X X
    O O O O . X X X X)";

// Two lone stones: the upper one is alive, the lower one is not.
const char *const white_above = R"(
    . . . . .
    . . . . .
    . . O . .
    . . X . .
    . . . . .)";
const char *const black_above = R"(
    . . . . .
    . . . . .
    . . X . .
    . . O . .
    . . . . .)";

struct fill_answer {
    int found;
    std::string move;
    int best_value;
    friend bool operator==(const fill_answer &, const fill_answer &) = default;
};

std::ostream &operator<<(std::ostream &out, const fill_answer &a)
{
    return out << a.found << " " << a.move << " " << a.best_value;
}

fill_answer fill(int colour)
{
    int i = -1;
    int j = -1;
    int best_value = -1;
    const int found = restoring([&] { return fill_liberty(i, j, best_value, colour); });
    return {found, found ? vertex_text(point{i, j}) : "", best_value};
}

TEST(FillLiberty, FillsTheFirstNeutralPointInRowMajorOrder)
{
    analyse_position(open_dame);
    EXPECT_EQ(fill(BLACK), (fill_answer{1, "D7", 1}));
    EXPECT_EQ(fill(WHITE), (fill_answer{1, "D7", 1}));
}

TEST(FillLiberty, ConnectsBeforeFillingAPointThatWouldBeCaptured)
{
    analyse_position(connect_first);
    EXPECT_EQ(fill(BLACK), (fill_answer{1, "E4", 1}));
    EXPECT_EQ(fill(WHITE), (fill_answer{1, "D4", 1}));
}

TEST(FillLiberty, CapturesTheStoneNextToAFillThatWouldBeCaptured)
{
    analyse_position(capture_first);
    EXPECT_EQ(fill(BLACK), (fill_answer{1, "D5", 1}));
}

TEST(FillLiberty, FindsNothingWithoutANeutralPoint)
{
    analyse_position(settled);
    EXPECT_EQ(fill(BLACK), (fill_answer{0, "", -1}));
    EXPECT_EQ(fill(WHITE), (fill_answer{0, "", -1}));
}

struct backfill_case {
    const char *name;
    const char *diagram;
    const char *fill_point;
    int found;
    const char *move;
};

void PrintTo(const backfill_case &c, std::ostream *out) { *out << c.name; }

class FindBackfillingMove : public ::testing::TestWithParam<backfill_case> {};

TEST_P(FindBackfillingMove, PreparesTheFill)
{
    const backfill_case &c = GetParam();
    analyse_position(c.diagram);
    const point p = vertex(c.fill_point);
    point move = NO_POINT;
    EXPECT_EQ(restoring([&] { return find_backfilling_move(p.i, p.j, BLACK, move.i, move.j); }),
              c.found);
    if (c.found) {
        EXPECT_EQ(vertex_text(move), c.move);
    }
}

INSTANTIATE_TEST_SUITE_P(Fills, FindBackfillingMove,
                         ::testing::Values(
                             // The stone's only liberty is safe to fill; after it White's
                             // capture is no longer possible and D4 is safe.
                             backfill_case{"fill_the_liberty", connect_first, "D4", 1, "E4"},
                             backfill_case{"capture_a_neighbour", capture_first, "D6", 1, "D5"},
                             // Inside White's eye the stone has no safe liberty to fill.
                             backfill_case{"no_safe_liberty", open_dame, "B6", 0, ""}),
                         [](const ::testing::TestParamInfo<backfill_case> &param) {
                             return std::string(param.param.name);
                         });

struct side_case {
    const char *name;
    const char *diagram;
    const char *neighbour;
    const char *side; // "black", "white" or "neither"
};

void PrintTo(const side_case &c, std::ostream *out) { *out << c.name; }

class ClassifyFillNeighbour : public ::testing::TestWithParam<side_case> {};

TEST_P(ClassifyFillNeighbour, NamesTheSide)
{
    const side_case &c = GetParam();
    analyse_position(c.diagram);
    int black_side = 0;
    int white_side = 0;
    restoring([&] {
        classify_fill_neighbour(vertex(c.neighbour), black_side, white_side);
        return 0;
    });
    EXPECT_EQ(std::string(black_side && white_side ? "both"
                          : black_side             ? "black"
                          : white_side             ? "white"
                                                   : "neither"),
              c.side);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ClassifyFillNeighbour,
    ::testing::Values(side_case{"living_white_stone", walls_with_dead_stones, "D9", "white"},
                      side_case{"living_black_stone", walls_with_dead_stones, "F9", "black"},
                      side_case{"inessential_black_stone", walls_with_dead_stones, "C7", "neither"},
                      side_case{"inessential_white_stone", walls_with_dead_stones, "J7", "neither"},
                      // Safe for both sides.
                      side_case{"empty_point_between", walls_with_dead_stones, "E9", "neither"},
                      // Safe only for White, and next to White's living wall.
                      side_case{"empty_point_of_white", walls_with_dead_stones, "B8", "white"},
                      side_case{"empty_point_of_black", walls_with_dead_stones, "G8", "black"},
                      side_case{"black_stone_not_alive", white_above, "C2", "white"},
                      side_case{"white_stone_not_alive", black_above, "C2", "black"}),
    [](const ::testing::TestParamInfo<side_case> &param) { return std::string(param.param.name); });

TEST(LibertyFillingQueries, LivingNeighbourAndCapturingPoint)
{
    analyse_position(walls_with_dead_stones);
    EXPECT_EQ(has_living_neighbour(vertex("E9").i, vertex("E9").j, WHITE), 1);
    EXPECT_EQ(has_living_neighbour(vertex("E9").i, vertex("E9").j, BLACK), 1);
    EXPECT_EQ(has_living_neighbour(vertex("B7").i, vertex("B7").j, BLACK), 0) << "C7 is dead";

    analyse_position(capture_first);
    EXPECT_EQ(is_capturing_point(vertex("D5").i, vertex("D5").j, BLACK), 1) << "E5 in atari";
    EXPECT_EQ(is_capturing_point(vertex("D6").i, vertex("D6").j, BLACK), 0);
    EXPECT_EQ(is_capturing_point(vertex("D5").i, vertex("D5").j, WHITE), 0);
}

} // namespace
} // namespace stonewit
