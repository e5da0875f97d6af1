// Eye spaces built from real positions: the domains, the eye colour and margin
// of every candidate point, and the shapes and values of the spaces found.
#include "analysed_position.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

using testing::analyse_position;
using testing::eye_colour_map;
using testing::point_map;

// 'b' black's domain only, 'w' white's only, '2' both, '.' neither.
std::string domain_map()
{
    return point_map([](point p) {
        const bool black = black_domain[p.i][p.j] != 0;
        const bool white = white_domain[p.i][p.j] != 0;
        return black && white ? '2' : black ? 'b' : white ? 'w' : '.';
    });
}

TEST(EyeSpaceBuild, DomainsSpreadFromLiveStonesAndFillSquaresOffTheOuterLines)
{
    testing::build_position_eye_spaces(". X . O . . . . .\n"
                                       "X . . O . . . . .\n"
                                       "X . O . . . . . .\n"
                                       "X X O . . . . . .\n"
                                       ". X O . . . . . .\n"
                                       "X X O . . . . . .\n"
                                       "O O O . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n");
    // C8 is white's alone: black would complete the square B9 B8 C9 C8, but
    // B9 lies on the first line. B8 is in both domains: white completes the
    // square C7 B7 C8 around it (B7 is in white's domain, next to C7).
    EXPECT_EQ(domain_map(), "b.2.wwwww\n"
                            ".2w.wwwww\n"
                            ".2.wwwwww\n"
                            "...wwwwww\n"
                            "b..wwwwww\n"
                            "...wwwwww\n"
                            "...wwwwww\n"
                            "wwwwwwwww\n"
                            "wwwwwwwww\n");
    // A point of one domain alone is marginal next to a point of the other's
    // alone, or next to a point of both where the opponent can play safely
    // (C8 for white). A point of both domains is a colour's, as a marginal
    // point, only next to a point of that colour's alone (B8 and C9 for
    // white); else it is gray (C9, B8 and B7 for black).
    EXPECT_EQ(eye_colour_map(BLACK), "e-g------\n"
                                     "-g-------\n"
                                     "-g-------\n"
                                     "---------\n"
                                     "e--------\n"
                                     "---------\n"
                                     "---------\n"
                                     "---------\n"
                                     "---------\n");
    EXPECT_EQ(eye_colour_map(WHITE), "--!-eeeee\n"
                                     "-!!-eeeee\n"
                                     "-g-eeeeee\n"
                                     "---eeeeee\n"
                                     "---eeeeee\n"
                                     "---eeeeee\n"
                                     "---eeeeee\n"
                                     "eeeeeeeee\n"
                                     "eeeeeeeee\n");
}

TEST(EyeSpaceBuild, DeadAndInessentialStonesArePointsOfTheOpponentsEyeSpace)
{
    // The white stone on B9 cannot be saved: black's space A9 B9 C9 holds it.
    analyse_position(". O . X . X . . .\n"
                     "X X X X X X . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n"
                     ". . . . . . . . .\n");
    EXPECT_EQ(black_eye[0][1].color, BLACK_CAVE);
    EXPECT_EQ(black_eye[0][1].origin, (point{0, 0}));
    EXPECT_EQ(black_eye[0][0].esize, 3);
    EXPECT_EQ(white_eye[0][1].color, 0);
    EXPECT_EQ(black_domain[0][1], 1);
}

TEST(EyeSpaceBuild, TheFloodStopsAtAPointThatACuttingPatternMarks)
{
    // Black can cut between white's C1 and E2 at D1: D1 becomes a cutting
    // point of white's, marginal, and the flood of white's first-line space
    // goes no further than E1.
    testing::build_position_eye_spaces(". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . . . . . . .\n"
                                       ". . . X O O O O O\n"
                                       ". . O . . . . . .\n");
    const eye_data &cut = white_eye[8][3];
    EXPECT_EQ(cut.cutting_point, 1);
    EXPECT_EQ(cut.marginal, 1);
    const eye_data &stop = white_eye[8][4];
    EXPECT_EQ(stop.flood_flags & FLOOD_STOP, FLOOD_STOP);
    EXPECT_EQ(stop.origin, (point{8, 3}));
    EXPECT_EQ(stop.esize, 2);
    EXPECT_EQ(white_eye[8][5].origin, (point{8, 5}));
    EXPECT_EQ(white_eye[8][5].esize, 4);
}

// The id of the shape that recognises the black space holding p, or 0.
int black_shape_at(point p)
{
    eye_value value{};
    const eye_shape *shape = match_eye_shape(black_eye[p.i][p.j].origin, black_eye, value);
    return shape == nullptr ? 0 : shape->id;
}

TEST(EyeSpaceBuild, SpacesOfRealGroupsGetTheValuesOfTheirShapes)
{
    struct Case {
        const char *what, *diagram;
        point at;
        int shape_id, max_eyes, min_eyes;
        point vital;
    };
    const Case cases[] = {
        {"a one-point eye in the corner",
         ". X . X O . . . .\n"
         "X X X X O . . . .\n"
         "O O O O O . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
         {0, 0},
         101,
         1,
         1,
         NO_POINT},
        {"straight three on the edge",
         ". . . X O . . . .\n"
         "X X X X O . . . .\n"
         "O O O O O . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
         {0, 0},
         301,
         2,
         1,
         {0, 1}},
        {"straight four on the edge",
         ". . . . X O . . .\n"
         "X X X X X O . . .\n"
         "O O O O O O . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
         {0, 0},
         401,
         2,
         2,
         NO_POINT},
        {"two points, one of them next to white's wall",
         ". . O . . . . . .\n"
         "X X O . . . . . .\n"
         ". X O . . . . . .\n"
         "X X O . . . . . .\n"
         "O O O . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n",
         {0, 0},
         202,
         1,
         0,
         {0, 1}},
        {"three points around a dead stone",
         ". O . X . X . . .\n"
         "X X X X X X . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n",
         {0, 0},
         302,
         1,
         1,
         NO_POINT},
        {"four points around a dead stone",
         ". O . . X . X . .\n"
         "X X X X X X X . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n",
         {0, 0},
         402,
         2,
         1,
         {0, 2}},
        {"twelve inner points: no shape, not a line, two eyes by size",
         ". . . . . . . . .\n"
         ". X X X X X X . .\n"
         ". X . . . . X . .\n"
         ". X . . . . X . .\n"
         ". X . . . . X . .\n"
         ". X X X X X X . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
         {2, 2},
         0,
         2,
         2,
         NO_POINT},
    };
    for (const Case &c : cases) {
        analyse_position(c.diagram);
        const eye_data &eye = black_eye[c.at.i][c.at.j];
        ASSERT_EQ(eye.color, BLACK_CAVE) << c.what;
        EXPECT_EQ(black_shape_at(c.at), c.shape_id) << c.what;
        EXPECT_EQ(eye.max_eyes, c.max_eyes) << c.what;
        EXPECT_EQ(eye.min_eyes, c.min_eyes) << c.what;
        EXPECT_EQ(eye.vital_point, c.vital) << c.what;
    }
}

} // namespace
} // namespace stonewit
