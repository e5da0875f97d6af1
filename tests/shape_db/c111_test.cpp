// C111: the connection around the point our three stones guard.
#include "shape_db_position.h"

namespace stonewit {
namespace {

using testing::analyse_for;
using testing::offer_of;
using testing::shape_pattern;

TEST(ProtectedConnection, IsInTheShapeDatabaseWithoutEdges)
{
    const pattern_rec *c111 = shape_pattern("C111");
    ASSERT_NE(c111, nullptr);
    EXPECT_EQ(c111->edge_flags, 0);
}

TEST(ProtectedConnection, JoinsTheUpperAndLowerStonesWhenNoWedgeBreaksThrough)
{
    analyse_for(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X O . . . . .\n"
                ". X O . . . . . .\n"
                ". . X O . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n",
                WHITE);
    const testing::shape_offer o = offer_of("C111", WHITE);
    EXPECT_EQ(o.result, 1);
    // Above or below: the shape reads the same upside down.
    EXPECT_TRUE(o.move == (point{3, 4}) || o.move == (point{5, 4})) << o.move.i << "," << o.move.j;
    EXPECT_GT(o.value, 0);
    EXPECT_LE(o.value, 65);
}

TEST(ProtectedConnection, NothingWhenAWedgeCapturesTheStones)
{
    analyse_for(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . X . . . . .\n"
                ". . X O . . . . .\n"
                ". X O . X . . . .\n"
                ". . X O . . . . .\n"
                ". . . X . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n",
                WHITE);
    EXPECT_EQ(offer_of("C111", WHITE).result, 0);
}

} // namespace
} // namespace stonewit
