// Joining one dragon into another.
#include "analysis/dragon.h"
#include "diagram.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

// Every listed point gets the same full record, as in a finished dragon table. `size` is not
// checked against the number of points, so the caller must keep them in step.
void make_dragon(point origin, std::initializer_list<point> points, int size, int genus,
                 int escape_route, int status)
{
    for (point p : points) {
        dragon_data &d = dragon[p.i][p.j];
        // Clears whatever an earlier test left in the fields not set below.
        d = dragon_data{};
        d.origin = origin;
        d.size = size;
        d.genus = genus;
        d.escape_route = escape_route;
        d.status = status;
    }
}

TEST(MergeDragon, AddsSizeAndGenusKeepsTheLargerEscapeRouteAndMovesTheOrigins)
{
    testing::setup_empty_board(5);
    make_dragon({0, 0}, {{0, 0}, {0, 1}}, 2, 1, 3, UNKNOWN);
    make_dragon({2, 2}, {{2, 2}}, 1, 1, 6, CRITICAL);
    // A bystander, to show that the merge leaves other dragons alone.
    make_dragon({4, 4}, {{4, 4}}, 1, 0, 0, DEAD);
    // The first dragon is absorbed into the second, whose origin {0, 0} survives.
    merge_dragon({2, 2}, {0, 0});

    const dragon_data &kept = dragon[0][0];
    EXPECT_EQ(kept.size, 3);
    EXPECT_EQ(kept.genus, 2);
    EXPECT_EQ(kept.escape_route, 6);
    EXPECT_EQ(kept.status, UNKNOWN);
    EXPECT_EQ(dragon[2][2].origin, (point{0, 0}));
    // The joined point keeps its other fields until the record is copied.
    EXPECT_EQ(dragon[2][2].status, CRITICAL);
    // Only the origin's record holds the new total of 3; the kept dragon's other point still has
    // the old size.
    EXPECT_EQ(dragon[0][1].size, 2);
    EXPECT_EQ(dragon[4][4].origin, (point{4, 4}));
}

} // namespace
} // namespace stonewit
