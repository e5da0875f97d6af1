// The eye-shape table as compiled from its pictures.
#include "analysis/eyes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

// The id must belong to a shape in the table, because the result of the search is dereferenced
// without a test for the end.
const eye_shape &shape_with_id(int id)
{
    return *std::find_if(eye_shapes.begin(), eye_shapes.end(),
                         [id](const eye_shape &shape) { return shape.id == id; });
}

// Cuts the picture at each " / ", so "xx / xx" gives two rows of two characters. A picture without
// the separator comes back whole as its one row, so the result is never empty and rows[0] exists
// for the caller.
std::vector<std::string> picture_rows(const std::string &picture)
{
    std::vector<std::string> rows;
    std::size_t start = 0;
    // The next row starts three characters on, past the blank, the slash and the blank.
    for (std::size_t slash; (slash = picture.find(" / ", start)) != std::string::npos;
         start = slash + 3)
        rows.push_back(picture.substr(start, slash - start));
    rows.push_back(picture.substr(start));
    return rows;
}

TEST(EyeShapeTable, EveryPictureHasTheListedSizesAndVitalVertex)
{
    for (const eye_shape &shape : eye_shapes) {
        SCOPED_TRACE(shape.id);
        const std::vector<std::string> rows = picture_rows(shape.picture);
        for (const std::string &row : rows)
            EXPECT_EQ(row.size(), rows[0].size()) << shape.picture;
        EXPECT_EQ(shape.vertex_count, shape.esize);
        int marginal = 0;
        for (int k = 0; k < shape.vertex_count; k++) {
            const eye_vertex &v = shape.vertex[k];
            // A '-' of the picture is no vertex, so it must not turn up as a type.
            EXPECT_NE(std::string("x.X!").find(v.type), std::string::npos);
            EXPECT_EQ(rows[v.row][v.column], v.type);
            marginal += v.type == '!' ? 1 : 0;
        }
        EXPECT_EQ(marginal, shape.msize);
        // A negative vital row stands for a shape without a vital point, and then the most and the
        // fewest eyes must agree.
        if (shape.vital_row < 0) {
            EXPECT_EQ(shape.vital_vertex, -1);
            EXPECT_EQ(shape.max_eyes, shape.min_eyes);
        } else {
            // This has to stop the test, since the next lines use the value as an index.
            ASSERT_GE(shape.vital_vertex, 0) << "the vital position holds no vertex";
            EXPECT_EQ(shape.vertex[shape.vital_vertex].row, shape.vital_row);
            EXPECT_EQ(shape.vertex[shape.vital_vertex].column, shape.vital_column);
        }
    }
}

TEST(EyeShapeTable, NumbersVerticesInRowMajorOrderAndLinksPictureNeighbours)
{
    struct Case {
        int id;
        std::vector<std::vector<int>> neighbours; // per vertex, ascending
    };
    // In 421 the top x is vertex 0 and the bottom row holds 1, 2 and 3. The middle one, 2, touches
    // all the others, which touch nothing else.
    const Case cases[] = {
        {101, {{}}},
        {421, {{2}, {2}, {0, 1, 3}, {2}}},       // -x- / x.x
        {431, {{1, 2}, {0, 3}, {0, 3}, {1, 2}}}, // xx / xx
        // --! / !.. / --. / -.. / !..
        {1005, {{3}, {2}, {1, 3}, {0, 2, 4}, {3, 6}, {6, 8}, {4, 5, 9}, {8}, {5, 7, 9}, {6, 8}}},
    };
    for (const Case &c : cases) {
        const eye_shape &shape = shape_with_id(c.id);
        std::vector<std::vector<int>> neighbours;
        for (int k = 0; k < shape.vertex_count; k++) {
            const eye_vertex &v = shape.vertex[k];
            std::vector<int> list(v.neighbor, v.neighbor + v.neighbor_count);
            // The order in which a vertex lists its neighbours is not under test, so both sides
            // are compared in ascending order.
            std::sort(list.begin(), list.end());
            neighbours.push_back(list);
        }
        EXPECT_EQ(neighbours, c.neighbours) << c.id;
    }
}

} // namespace
} // namespace stonewit
