// The HH family: White's first move against the handicap stones, offered by
// the Shape Seer only while Black has not played.
#include "shape_db_position.h"

#include <algorithm>
#include <string>
#include <vector>

namespace stonewit {
namespace {

using testing::analyse_for;
using testing::black_stones;
using testing::offer_of;
using testing::shape_offer;
using testing::shape_pattern;

TEST(HandicapReplies, EveryNameOfTheFamilyIsInTheShapeDatabase)
{
    for (int k = 1; k <= 17; k++) {
        const std::string name = "HH" + std::to_string(k);
        EXPECT_NE(shape_pattern(name.c_str()), nullptr) << name;
    }
}

// The four-stone game: Black on the four 4-4 points.
const std::string four_stones = black_stones(19, {{3, 3}, {3, 15}, {15, 3}, {15, 15}});
// The nine-stone game: corners, side stars and the centre.
const std::string nine_stones = black_stones(
    19, {{3, 3}, {3, 15}, {15, 3}, {15, 15}, {3, 9}, {9, 3}, {9, 15}, {15, 9}, {9, 9}});
// The two-stone game: two opposite corners.
const std::string two_stones = black_stones(19, {{3, 15}, {15, 3}});

struct handicap_case {
    const char *what;
    const char *pattern;
    const std::string *position;
    std::vector<point> moves; // the placements the pattern may choose among
    int lowest, highest;   // the value range
};

TEST(HandicapReplies, WhiteFirstMoveAgainstTheHandicapStones)
{
    const handicap_case cases[] = {
        {"the low approach to a corner stone", "HH1", &four_stones,
         {{2, 5}, {5, 2}, {2, 13}, {5, 16}, {13, 2}, {16, 5}, {13, 16}, {16, 13}}, 86, 86},
        {"the split between two corner stones", "HH10", &four_stones,
         {{3, 9}, {9, 3}, {9, 15}, {15, 9}}, 74, 84},
        {"the 3-3 invasion between two side stars", "HH8", &nine_stones,
         {{2, 2}, {2, 16}, {16, 2}, {16, 16}}, 85, 85},
        {"the 3-4 point of an empty corner", "HH15", &two_stones,
         {{3, 2}, {2, 3}, {15, 16}, {16, 15}}, 86, 86},
    };
    for (const handicap_case &c : cases) {
        SCOPED_TRACE(c.what);
        analyse_for(c.position->c_str(), WHITE);
        colours_played = 0; // the handicap stones were put on the board, not played
        const shape_offer o = offer_of(c.pattern, WHITE);
        EXPECT_EQ(o.result, 1);
        EXPECT_NE(std::find(c.moves.begin(), c.moves.end(), o.move), c.moves.end()) << o.move.i << "," << o.move.j;
        EXPECT_GE(o.value, c.lowest);
        EXPECT_LE(o.value, c.highest);
    }
}

TEST(HandicapReplies, NothingOnceBlackHasPlayed)
{
    analyse_for(four_stones.c_str(), WHITE);
    colours_played = WHITE | BLACK;
    EXPECT_EQ(offer_of("HH1", WHITE).result, 0);
    EXPECT_EQ(offer_of("HH10", WHITE).result, 0);
}

TEST(HandicapReplies, NoApproachWhereTheSideIsTaken)
{
    // HH1 wants both sides of the corner open; in the nine-stone game every
    // side star is Black's.
    analyse_for(nine_stones.c_str(), WHITE);
    colours_played = 0;
    EXPECT_EQ(offer_of("HH1", WHITE).result, 0);
}

} // namespace
} // namespace stonewit
