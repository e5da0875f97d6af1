// The small semeai pass: adjacent strings that can both be captured correct
// their attack and defence points by playing the race out.
#include "analysis/worms.h"
#include "board/board.h"
#include "diagram.h"
#include "generators/semeai.h"
#include "reading/move_effects.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::restoring;
using testing::setup_position;
using testing::vertex;
using testing::vertex_text;

// Black's inner string (A7 to B9) and White's string between it and Black's
// outer wall: three liberties each (A7-A9 and D7-D9), none shared, no eyes.
// Whoever fills the other's liberty first wins.
const char *const race = R"(
    . X O . X . . . .
    . X O . X . . . .
    . X O . X . . . .
    X X O X X . . . .
    O O O X . . . . .
    X X X X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

std::string points_of(const char *where)
{
    const worm_data &w = worm[vertex(where).i][vertex(where).j];
    return "attack " + vertex_text(w.attack_point) + " defence " + vertex_text(w.defense_point);
}

TEST(SmallSemeai, EachSideDefendsByFillingTheOthersLiberty)
{
    setup_position(race);
    make_worms();
    EXPECT_EQ(points_of("B9"), "attack A8 defence D9");
    EXPECT_EQ(points_of("C9"), "attack D9 defence A8");

    // The reader alone finds no defence for either string; the race does.
    set_defense_point(vertex("B9"), NO_POINT);
    set_defense_point(vertex("C9"), NO_POINT);
    restoring([] {
        small_semeai_analyzer(vertex("B9"), vertex("C9"));
        return 0;
    });
    EXPECT_EQ(points_of("B9"), "attack A8 defence D9");
    EXPECT_EQ(points_of("C9"), "attack D9 defence A8");
}

TEST(SmallSemeai, NeedsTwoCapturableStringsWithThreeLiberties)
{
    setup_position(race);
    make_worms();
    set_defense_point(vertex("C9"), NO_POINT);
    const int before = node_count;
    // Black's outer wall has no attack point.
    small_semeai_analyzer(vertex("D6"), vertex("C6"));
    small_semeai_analyzer(vertex("C6"), vertex("D6"));
    EXPECT_EQ(node_count, before) << "nothing is played";
    EXPECT_EQ(points_of("C9"), "attack D9 defence ");
}

} // namespace
} // namespace stonewit
