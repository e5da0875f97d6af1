// C111: the connection around the point our three stones guard.
#include "shape_db_position.h"

namespace stonewit {
namespace {

using testing::analyse_for;
using testing::offer_of;
using testing::shape_pattern;

TEST(ProtectedConnection, IsInTheShapeDatabaseWithoutEdges)
{
    // Null means that no record has this name. The ASSERT ends the test there, before edge_flags
    // is read through the pointer.
    const pattern_rec *c111 = shape_pattern("C111");
    ASSERT_NE(c111, nullptr);
    EXPECT_EQ(c111->edge_flags, 0);
}

TEST(ProtectedConnection, JoinsTheUpperAndLowerStonesWhenNoWedgeBreaksThrough)
{
    // Black peeps at the point between White's stones from the right.
    analyse_for(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X O . . . . .\n"
                ". . O . X . . . .\n"
                ". . X O . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n",
                WHITE);
    // White's guard at (4, 2) and the stones at (3, 3) and (5, 3) surround the empty point (4, 3),
    // with Black's peep at (4, 4) on its open side. The two accepted moves lie directly above and
    // below the peeping stone.
    const testing::shape_offer o = offer_of("C111", WHITE);
    EXPECT_EQ(o.result, 1);
    // Above or below: the shape reads the same upside down.
    EXPECT_TRUE(o.move == (point{3, 4}) || o.move == (point{5, 4})) << o.move.i << "," << o.move.j;
    EXPECT_GT(o.value, 0);
    EXPECT_LE(o.value, 40);
}

// In the first diagram the guard at (4, 2) has black stones above, below and to its left, so (4,
// 3) is its last liberty. In the second, (4, 1) is empty too, which gives it two.
TEST(ProtectedConnection, NothingWhenTheGuardIsInAtariOrNothingIsToJoin)
{
    struct refused_case {
        const char *what, *diagram;
    };
    const refused_case cases[] = {
        {"the guarding stone in atari must extend",
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X O . . . . .\n"
         ". X O . . . . . .\n"
         ". . X O . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"},
        {"without the peep the stones are one group already",
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . X O . . . . .\n"
         ". . O . . . . . .\n"
         ". . X O . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"},
    };
    for (const refused_case &c : cases) {
        SCOPED_TRACE(c.what);
        // offer_of works on the position analysed last, so each diagram needs its own analysis
        // before the pattern is tried.
        analyse_for(c.diagram, WHITE);
        EXPECT_EQ(offer_of("C111", WHITE).result, 0);
    }
}

} // namespace
} // namespace stonewit
