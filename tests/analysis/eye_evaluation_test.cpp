// Valuing eye spaces: shapes of the table, half-eye links, the order of the
// shape search, placements in every orientation, both tables, the traces.
#include "board/trace.h"
#include "eye_diagram.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

using testing::evaluate_space_at;
using testing::link_half_eye;
using testing::mark_eye_points;
using testing::setup_eye_spaces;

// The id of the shape that recognises the space holding (i, j), or 0.
int shape_id_at(int i, int j)
{
    eye_value value{};
    const eye_shape *shape = match_eye_shape(black_eye[i][j].origin, black_eye, value);
    return shape == nullptr ? 0 : shape->id;
}

TEST(EyeEvaluation, ValuesSpacesByTheirShapeOrElseByTheirSize)
{
    struct Case {
        const char *what, *diagram;
        int shape_id;
        eye_value value;
    };
    const Case cases[] = {
        {"one-point eye", "# # #\n# . #\n# # #\n", 101, {1, 1, NO_POINT}},
        {"straight three", "# # # # #\n# . . . #\n# # # # #\n", 301, {2, 1, {1, 2}}},
        {"straight four", "# # # # # #\n# . . . . #\n# # # # # #\n", 401, {2, 2, NO_POINT}},
        {"two points, one marginal", "# # # #\n# ! . #\n# # # #\n", 202, {1, 0, {1, 1}}},
        {"twelve points, none marginal: not looked up, two eyes by size",
         "# # # # # #\n# . . . . #\n# . . . . #\n# . . . . #\n# # # # # #\n",
         0,
         {2, 2, NO_POINT}},
    };
    for (const Case &c : cases) {
        setup_eye_spaces(c.diagram);
        EXPECT_EQ(shape_id_at(1, 1), c.shape_id) << c.what;
        EXPECT_EQ(evaluate_space_at(1, 1), c.value) << c.what;
    }
}

// Spaces that neither the shape table nor the rule for lines knows, valued by
// their size: one of seven points or more that the rule would call a single
// eye is left unsettled (two eyes if its owner plays first, one if the
// opponent does); smaller ones and those with too many marginal points keep
// the rule's value.
TEST(EyeEvaluation, ALargeSpaceWithFewMarginalPointsIsNoSingleEye)
{
    struct Case {
        const char *what, *diagram;
        eye_value value;
    };
    const Case cases[] = {
        // Along the edge (the top row), a tail of two points at C: 9 points,
        // 3 marginal (9 - 6 = 3).
        {"nine points at the edge, three marginal",
         "! . . . . . !\n"
         "# # . # # # #\n"
         "# # ! # # # #\n",
         {2, 1, NO_POINT}},
        // Eleven points, four marginal (11 - 8 = 3).
        {"eleven points at the edge, four marginal",
         "! . . . . . !\n"
         "# . # # # . #\n"
         "# ! # # # ! #\n",
         {2, 1, NO_POINT}},
        // Seven points, three marginal (7 - 6 = 1).
        {"seven points, three marginal",
         "! . . . !\n"
         "# # . # #\n"
         "# # ! # #\n",
         {2, 1, NO_POINT}},
        // Six points, two marginal: small, one eye as before.
        {"six points, two marginal",
         "! . . !\n"
         "# . . #\n"
         "# # # #\n",
         {1, 1, NO_POINT}},
        // Eight points, four marginal (8 - 8 = 0): no eye, as before.
        {"eight points, four marginal",
         "! . . . !\n"
         "# ! . ! #\n"
         "# # # # #\n",
         {0, 0, NO_POINT}},
    };
    for (const Case &c : cases) {
        setup_eye_spaces(c.diagram);
        ASSERT_EQ(shape_id_at(0, 0), 0) << c.what;
        eye_value linear{};
        ASSERT_FALSE(linear_eye_value(black_eye[0][0].origin, black_eye, linear)) << c.what;
        EXPECT_EQ(evaluate_space_at(0, 0), c.value) << c.what;
    }
}

TEST(EyeEvaluation, TheShapeSearchAcceptsAHalfEyeLinkBetweenPointsThatDoNotTouch)
{
    // The key point of a half eye at C2 is B3, diagonal to it: apart they are
    // "xx" and "!", joined by the link they are "!.x".
    const char *diagram = "- - - -\n"
                          "- ! - -\n"
                          "- - . .\n"
                          "- - - -\n";
    const point tip{2, 2}, key{1, 1};
    setup_eye_spaces(diagram);
    EXPECT_EQ(shape_id_at(2, 2), 201);
    EXPECT_EQ(shape_id_at(1, 1), 102);
    link_half_eye(tip, key);
    EXPECT_EQ(black_eye[1][1].origin, tip);
    EXPECT_EQ(black_eye[2][2].esize, 3);
    EXPECT_EQ(shape_id_at(2, 2), 303);

    // The entry may be at either end of the link; a false eye is no link.
    half_eye_table[2][2] = half_eye_data{0, NO_POINT};
    half_eye_table[1][1] = half_eye_data{HALF_EYE, tip};
    EXPECT_EQ(shape_id_at(2, 2), 303);
    half_eye_table[1][1] = half_eye_data{FALSE_EYE, tip};
    EXPECT_EQ(shape_id_at(2, 2), 0);
}

TEST(EyeEvaluation, TheSameShapeInTwoPlacesGetsTheSameValueAndTheFirstAssignmentsVitalPoint)
{
    // Shape 433 (!! / .x) twice. Either marginal point can take the first
    // vertex; the search gives it the lower-numbered one that fits, so the
    // vital second vertex is the other marginal point in each space.
    setup_eye_spaces("! ! # ! .\n"
                     ". . # ! .\n"
                     "# # # # #\n");
    EXPECT_EQ(shape_id_at(0, 0), 433);
    EXPECT_EQ(shape_id_at(0, 3), 433);
    evaluate_eye_spaces();
    for (const point p : {point{0, 0}, point{0, 1}, point{1, 0}, point{1, 1}})
        EXPECT_EQ((eye_value{black_eye[p.i][p.j].max_eyes, black_eye[p.i][p.j].min_eyes,
                             black_eye[p.i][p.j].vital_point}),
                  (eye_value{1, 0, {0, 1}}));
    for (const point p : {point{0, 3}, point{0, 4}, point{1, 3}, point{1, 4}})
        EXPECT_EQ((eye_value{black_eye[p.i][p.j].max_eyes, black_eye[p.i][p.j].min_eyes,
                             black_eye[p.i][p.j].vital_point}),
                  (eye_value{1, 0, {1, 3}}));
}

// The picture of a shape in one of the eight orientations, as an eye diagram
// with a border of one point: transposed when bit 2 of t is set, then rows
// reversed with bit 0 and columns with bit 1. Returns where the picture
// position (row, column) lands on the board.
struct placement {
    std::string diagram;
    int rows, columns;
    int t;
    point at(int row, int column) const
    {
        int i = (t & 4) ? column : row;
        int j = (t & 4) ? row : column;
        const int height = (t & 4) ? columns : rows;
        const int width = (t & 4) ? rows : columns;
        if (t & 1)
            i = height - 1 - i;
        if (t & 2)
            j = width - 1 - j;
        return point{i + 1, j + 1};
    }
};

placement place(const eye_shape &shape, int t)
{
    placement p{"", 0, 0, t};
    for (int k = 0; k < shape.vertex_count; k++) {
        p.rows = std::max(p.rows, shape.vertex[k].row + 1);
        p.columns = std::max(p.columns, shape.vertex[k].column + 1);
    }
    const int size = std::max(p.rows, p.columns) + 2;
    std::vector<std::string> rows(static_cast<std::size_t>(size),
                                  std::string(static_cast<std::size_t>(size), '#'));
    for (int k = 0; k < shape.vertex_count; k++) {
        const eye_vertex &v = shape.vertex[k];
        const point at = p.at(v.row, v.column);
        rows[static_cast<std::size_t>(at.i)][static_cast<std::size_t>(at.j)] =
            v.type == 'x' ? '.' : v.type;
    }
    for (const std::string &row : rows)
        p.diagram += row + "\n";
    return p;
}

TEST(EyeEvaluation, AnAsymmetricShapeIsRecognisedInEveryOrientation)
{
    for (int id : {426, 530, 641, 723, 1002}) {
        const eye_shape &shape = *std::find_if(eye_shapes.begin(), eye_shapes.end(),
                                               [id](const eye_shape &s) { return s.id == id; });
        const eye_vertex &vital = shape.vertex[shape.vital_vertex];
        for (int t = 0; t < 8; t++) {
            const placement p = place(shape, t);
            setup_eye_spaces(p.diagram.c_str());
            const point first = p.at(shape.vertex[0].row, shape.vertex[0].column);
            EXPECT_EQ(shape_id_at(first.i, first.j), id) << p.diagram;
            EXPECT_EQ(evaluate_space_at(first.i, first.j),
                      (eye_value{shape.max_eyes, shape.min_eyes, p.at(vital.row, vital.column)}))
                << p.diagram;
        }
    }
}

TEST(EyeEvaluation, EvaluateEyeSpacesStoresEveryValueInBothTables)
{
    testing::clear_eye_position(6);
    mark_eye_points(". . . # - -\n"
                    "# # # # - -\n"
                    "# - - - - -\n"
                    ". # - - - -\n"
                    "# - - - - -\n",
                    BLACK);
    mark_eye_points("- - - - # !\n"
                    "- - - - # .\n"
                    "- - - - # #\n",
                    WHITE);
    find_eye_spaces(black_eye, BLACK_CAVE);
    find_eye_spaces(white_eye, WHITE_CAVE);
    evaluate_eye_spaces();
    auto value_at = [](const eye_table &table, int i, int j) {
        return eye_value{table[i][j].max_eyes, table[i][j].min_eyes, table[i][j].vital_point};
    };
    for (int j = 0; j < 3; j++)
        EXPECT_EQ(value_at(black_eye, 0, j), (eye_value{2, 1, {0, 1}}));
    EXPECT_EQ(value_at(black_eye, 3, 0), (eye_value{1, 1, NO_POINT}));
    EXPECT_EQ(value_at(white_eye, 0, 5), (eye_value{1, 0, {0, 5}}));
    EXPECT_EQ(value_at(white_eye, 1, 5), (eye_value{1, 0, {0, 5}}));
}

TEST(EyeEvaluation, EyeTracingShowsAnUnrecognisedSpaceAndDrawsIt)
{
    // Marginal points at A3 and B2: no shape has them, and B2 has three
    // neighbours, so the size rule decides: 5 - 2 * 2 = 1 eye.
    setup_eye_spaces("! X -\n"
                     ". ! .\n");
    const unsigned saved = trace_mask;
    trace_mask = TRACE_EYES;
    ::testing::internal::CaptureStderr();
    const eye_value value = evaluate_space_at(0, 0);
    const std::string traced = ::testing::internal::GetCapturedStderr();
    trace_mask = saved;
    EXPECT_EQ(value, (eye_value{1, 1, NO_POINT}));
    EXPECT_EQ(traced, "Eyespace at A3: color=5, esize=5, msize=2"
                      "A3 (!)B3 (X)A2B2 (!)C2" +
                          std::string(59, '=') +
                          "\n"
                          "Unrecognized eye of size 5 shape at A3"
                          "!X \n"
                          ".!.\n");
}

} // namespace
} // namespace stonewit
