// Eye spaces from marked eye points: the flood, its sizes and neighbour
// counts, spread_eye and the queries over both tables.
#include "eye_diagram.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::mark_eye_points;
using testing::setup_eye_spaces;
using testing::table_of;

// The eye spaces of the colour's table as a map: the points of the first
// space found in row-major order are 'a', of the next 'b', ...; '-' is no space.
std::string space_map(int colour = BLACK)
{
    const eye_table &table = table_of(colour);
    // Room for the extreme case in which each point is a space of its own.
    point origins[MAX_POINTS];
    int found = 0;
    std::string map;
    for (int i = 0; i < board_size; i++) {
        for (int j = 0; j < board_size; j++) {
            const point origin = table[i][j].origin;
            int k = 0;
            // For a point in no space the search runs to the end, as NO_POINT is never stored. The
            // test below therefore has to exclude it explicitly.
            while (k < found && origins[k] != origin)
                k++;
            if (k == found && origin != NO_POINT)
                origins[found++] = origin;
            // k still indexes an origin that was added just now, because only found has moved on.
            map += origin == NO_POINT ? '-' : static_cast<char>('a' + k);
        }
        map += '\n';
    }
    return map;
}

// One digit a point of an eye space, from the field; '-' elsewhere.
std::string count_map(int eye_data::*field, int colour = BLACK)
{
    // The digit is made by adding to '0', so the map is readable only for values from 0 to 9.
    const eye_table &table = table_of(colour);
    std::string map;
    for (int i = 0; i < board_size; i++) {
        for (int j = 0; j < board_size; j++)
            map +=
                table[i][j].origin == NO_POINT ? '-' : static_cast<char>('0' + table[i][j].*field);
        map += '\n';
    }
    return map;
}

TEST(EyeSpaces, FloodFromTheFirstPointGivesEveryPointItsSpaceSizesAndNeighbourCounts)
{
    setup_eye_spaces(". . # -\n"
                     "! X # -\n"
                     "# # . .\n"
                     "- - . #\n");
    // The live stone at the end of the first row and those starting the third keep the two spaces
    // apart.
    EXPECT_EQ(space_map(), "aa--\n"
                           "aa--\n"
                           "--bb\n"
                           "--b-\n");
    EXPECT_EQ(count_map(&eye_data::esize), "44--\n44--\n--33\n--3-\n");
    EXPECT_EQ(count_map(&eye_data::msize), "11--\n11--\n--00\n--0-\n");
    EXPECT_EQ(count_map(&eye_data::neighbor_count), "22--\n22--\n--21\n--1-\n");
    // Only the '!' at the start of the second row is marginal, so the points above it and to its
    // right count one such neighbour, and the '!' itself counts none.
    EXPECT_EQ(count_map(&eye_data::marginal_neighbor_count), "10--\n01--\n--00\n--0-\n");
    EXPECT_EQ(black_eye[2][3].origin, (point{2, 2}));
    // The diagram was set up for black, the default colour, so white's table must stay empty.
    EXPECT_EQ(space_map(WHITE), "----\n----\n----\n----\n");
}

TEST(EyeSpaces, AdjacentMarginalPointsShareASpaceOnlyThroughAThirdPoint)
{
    setup_eye_spaces("! ! #\n"
                     "# # #\n");
    // The flood does not step from one marginal point straight to another, so each is a space of
    // one point with no neighbours.
    EXPECT_EQ(space_map(), "ab-\n---\n---\n");
    EXPECT_EQ(count_map(&eye_data::neighbor_count), "00-\n---\n---\n");
    // Now the inner points below join the two. Once in one space, the marginal points do count
    // each other as neighbours.
    setup_eye_spaces("! ! #\n"
                     ". . #\n");
    EXPECT_EQ(space_map(), "aa-\naa-\n---\n");
    EXPECT_EQ(count_map(&eye_data::msize), "22-\n22-\n---\n");
    EXPECT_EQ(count_map(&eye_data::marginal_neighbor_count), "11-\n11-\n---\n");
}

TEST(EyeSpaces, FloodTakesAFloodStopPointInButDoesNotGoOnFromIt)
{
    // The position is built by hand here because the flag has to be set after the points are
    // marked and before the flood runs.
    testing::clear_eye_position(5);
    mark_eye_points(". . . . .", BLACK);
    black_eye[0][2].flood_flags = FLOOD_STOP;
    find_eye_spaces(black_eye, BLACK_CAVE);
    // The flood from the first point takes in the flagged third one and ends there. The fourth
    // point then starts a second space, giving sizes 3 and 2.
    EXPECT_EQ(space_map(), "aaabb\n-----\n-----\n-----\n-----\n");
    EXPECT_EQ(count_map(&eye_data::esize).substr(0, 5), "33322");
    // The third point counts only the second as its neighbour, since the fourth lies in another
    // space.
    EXPECT_EQ(count_map(&eye_data::neighbor_count).substr(0, 5), "12111");
}

TEST(EyeSpaces, SpreadEyeCopiesTheFieldsOfTheSpaceAndKeepsThoseOfEachPoint)
{
    setup_eye_spaces(". ! #", WHITE);
    eye_data &origin = white_eye[0][0];
    origin.max_eyes = 1;
    origin.min_eyes = 0;
    origin.vital_point = point{0, 1};
    origin.owner_dragon = point{0, 2};
    // Set on the origin alone, to show below that the mark of a single point is not spread with
    // the values of the space.
    origin.cutting_point = 1;
    spread_eye(point{0, 0}, white_eye);
    const eye_data &other = white_eye[0][1];
    EXPECT_EQ(other.color, WHITE_CAVE);
    EXPECT_EQ(other.esize, 2);
    EXPECT_EQ(other.msize, 1);
    EXPECT_EQ(other.max_eyes, 1);
    EXPECT_EQ(other.min_eyes, 0);
    EXPECT_EQ(other.vital_point, (point{0, 1}));
    EXPECT_EQ(other.owner_dragon, (point{0, 2}));
    // The origin is not marginal, so a 1 here shows that the point kept its own mark.
    EXPECT_EQ(other.marginal, 1);
    EXPECT_EQ(other.cutting_point, 0);
    EXPECT_EQ(white_eye[0][2].max_eyes, 0); // the live stone is in no space
}

TEST(EyeSpaces, QueriesLookAtBothTables)
{
    testing::clear_eye_position(5);
    mark_eye_points(". ! # - -", BLACK);
    mark_eye_points("- - - . !", WHITE);
    // A gray point belongs to neither colour's eye space, so all three queries must deny it.
    black_eye[1][0].color = GRAY_CAVE;
    struct Case {
        point p;
        bool in_space, inner, margin;
    };
    // The first two points are found in black's table and {0, 3} and {0, 4} in white's. The last
    // two lie off the board of size 5, one on each side, and must give false. In each row a point
    // in a space is either inner or on the margin, not both.
    const Case cases[] = {
        {{0, 0}, true, true, false},    {{0, 1}, true, false, true},
        {{0, 2}, false, false, false},  {{0, 3}, true, true, false},
        {{0, 4}, true, false, true},    {{1, 0}, false, false, false},
        {{-1, 0}, false, false, false}, {{0, 5}, false, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(in_eye_space(c.p), c.in_space) << c.p.i << "," << c.p.j;
        EXPECT_EQ(in_inner_eye_space(c.p), c.inner) << c.p.i << "," << c.p.j;
        EXPECT_EQ(on_eye_margin(c.p), c.margin) << c.p.i << "," << c.p.j;
    }
}

} // namespace
} // namespace stonewit
