// The eye-shape table: the shapes in the order they are tried, each drawn as
// its picture, row by row, with "x" any non-marginal point, "." an empty one,
// "X" one holding a stone, "!" a marginal empty point and "-" a position that
// is not part of the shape. The pictures are turned into numbered vertices and
// neighbour lists when the program is compiled.
#include "analysis/eyes.h"

namespace stonewit {
namespace {

// Rows and columns count from 0 and include the '-' positions, but not spaces or slashes. In "-x-
// / x.x" the '.' is therefore at {1, 1}.
struct picture_position {
    int row, column;
};
// No vertex can have row or column -1, so compile_shape never finds a match for this position and
// the shape's vital_vertex stays -1.
constexpr picture_position NONE{-1, -1};

// One row of the table. The numbers and the picture have to agree: esize is the count of marks
// other than '-', msize the count of '!'. match_eye_shape picks its candidates by these two
// numbers alone, before the search looks at a single vertex.
struct shape_source {
    int id, esize, msize, max_eyes, min_eyes;
    // match_eye_shape uses this only when max_eyes and min_eyes differ. Shape 551 names {1, 0},
    // but both its eye counts are 0, so its value carries no vital point.
    picture_position vital;
    // Points at a string literal, which lasts as long as the program, so the copy of this pointer
    // in eye_shape stays valid.
    const char *picture;
};

// id, esize, msize, max_eyes, min_eyes, vital vertex (row, column), picture.
// clang-format off
constexpr shape_source shape_sources[EYE_SHAPE_COUNT] = {
    {101,   1, 0, 1, 1, NONE,   "x"},
    {102,   1, 1, 0, 0, NONE,   "!"},
    {201,   2, 0, 1, 1, NONE,   "xx"},
    {202,   2, 1, 1, 0, {0, 0}, "!x"},
    {203,   2, 2, 0, 0, NONE,   "!!"},
    {301,   3, 0, 2, 1, {0, 1}, "x.x"},
    {302,   3, 0, 1, 1, NONE,   "xXx"},
    {303,   3, 1, 1, 1, NONE,   "!.x"},
    {304,   3, 1, 1, 0, {0, 0}, "!Xx"},
    {306,   3, 1, 2, 0, {0, 1}, "x!x"},
    {391,   3, 2, 0, 0, NONE,   "!x!"},
    {392,   3, 2, 1, 0, {0, 1}, "!!."},
    {393,   3, 3, 0, 0, NONE,   "!!!"},
    {401,   4, 0, 2, 2, NONE,   "x..x"},
    {402,   4, 0, 2, 1, {0, 1}, "x.Xx"},
    {403,   4, 0, 1, 1, NONE,   "xXXx"},
    {405,   4, 1, 1, 1, NONE,   "!.xx"},
    {406,   4, 1, 1, 1, NONE,   "!X.x"},
    {407,   4, 1, 1, 0, {0, 0}, "!XXx"},
    {408,   4, 2, 1, 0, {0, 3}, "!.x!"},
    {410,   4, 2, 1, 0, {0, 2}, "!x!x"},
    {411,   4, 2, 0, 0, NONE,   "!XX!"},
    {421,   4, 0, 2, 1, {1, 1}, "-x- / x.x"},
    {422,   4, 0, 1, 1, NONE,   "-x- / xXx"},
    {423,   4, 1, 2, 1, {1, 1}, "-!- / x.x"},
    {424,   4, 1, 2, 0, {1, 1}, "-x- / x!x"},
    {425,   4, 2, 1, 0, {1, 1}, "-!- / !.x"},
    {426,   4, 1, 1, 0, {1, 0}, "-x- / !Xx"},
    {431,   4, 0, 1, 1, NONE,   "xx / xx"},
    {432,   4, 1, 1, 0, {0, 0}, "!x / xx"},
    {433,   4, 2, 1, 0, {0, 1}, "!! / .x"},
    {491,   4, 2, 0, 0, NONE,   "-.- / !X!"},
    {492,   4, 2, 0, 0, NONE,   "!! / XX"},
    {493,   4, 2, 0, 0, NONE,   "!x / x!"},
    {494,   4, 3, 0, 0, NONE,   "-!- / !x!"},
    {501,   5, 0, 2, 2, NONE,   "xxxxx"},
    {502,   5, 1, 2, 1, {0, 0}, "!x..x"},
    {503,   5, 1, 2, 1, {0, 3}, "!.X.x"},
    {504,   5, 1, 1, 0, {0, 0}, "!XXXx"},
    {505,   5, 1, 1, 1, NONE,   "!xxxx"},
    {506,   5, 2, 1, 1, NONE,   "!.x.!"},
    {507,   5, 2, 1, 1, NONE,   "!x!.x"},
    {508,   5, 2, 2, 0, {0, 3}, "!.x!x"},
    {509,   5, 2, 1, 0, {0, 3}, "!x.!x"},
    {510,   5, 3, 1, 0, {0, 2}, "!.!.!"},
    {521,   5, 0, 2, 1, {1, 2}, "-x-- / xX.."},
    {522,   5, 0, 1, 1, NONE,   "-x-- / xXXx"},
    {523,   5, 1, 2, 2, NONE,   "-x-- / x.!x"},
    {524,   5, 1, 2, 1, {1, 1}, "-x-- / !.xx"},
    {525,   5, 1, 2, 1, {1, 1}, "-x-- / x.x!"},
    {526,   5, 1, 1, 1, NONE,   "-x-- / xX.!"},
    {527,   5, 2, 1, 1, NONE,   "-!-- / !..x"},
    {528,   5, 2, 1, 0, {1, 1}, "-!-- / !.Xx"},
    {529,   5, 2, 1, 1, NONE,   "-!-- / x..!"},
    {530,   5, 2, 1, 0, {0, 1}, "-!-- / xX.!"},
    {531,   5, 2, 1, 0, {0, 1}, "-!-- / x.X!"},
    {532,   5, 3, 0, 0, NONE,   "-!-- / !xx!"},
    {533,   5, 3, 1, 0, {1, 2}, "-!-- / !.!x"},
    {541,   5, 0, 2, 1, {1, 1}, "xx- / x.x"},
    {542,   5, 0, 1, 1, NONE,   "xx- / xXx"},
    {543,   5, 1, 2, 1, {1, 0}, "x.- / !.x"},
    {544,   5, 1, 1, 0, {1, 0}, "xx- / !Xx"},
    {545,   5, 1, 1, 1, NONE,   "xX- / !.x"},
    {546,   5, 1, 1, 1, NONE,   "xx- / x.!"},
    {547,   5, 2, 1, 0, {1, 1}, "!!- / ..x"},
    {548,   5, 2, 1, 1, NONE,   "!.- / !.."},
    {549,   5, 2, 1, 0, {1, 1}, "..- / !!."},
    {550,   5, 2, 1, 0, {1, 0}, "xx- / !.!"},
    {551,   5, 2, 0, 0, {1, 0}, "xx- / !X!"},
    {561,   5, 0, 2, 2, NONE,   "-X- / X.X / -X-"},
    {562,   5, 0, 2, 1, {1, 1}, "-x- / x.x / -x-"},
    {563,   5, 0, 1, 1, NONE,   "-x- / xXx / -x-"},
    {591,   5, 2, 0, 0, NONE,   "!.- / ..!"},
    {592,   5, 3, 0, 0, NONE,   "!!- / xx!"},
    {593,   5, 3, 0, 0, NONE,   "x!- / !x!"},
    {594,   5, 4, 0, 0, NONE,   "-!- / !x! / -!-"},
    {595,   5, 2, 0, 0, NONE,   "-x- / xX! / -!-"},
    {601,   6, 0, 2, 2, NONE,   "xxxxxx"},
    {602,   6, 1, 2, 2, NONE,   "!....x"},
    {603,   6, 1, 2, 1, {0, 0}, "!..xXx"},
    {604,   6, 1, 2, 1, {0, 0}, "!.xX.."},
    {605,   6, 1, 2, 2, NONE,   "!..X.X"},
    {606,   6, 1, 2, 2, NONE,   "!.X..."},
    {607,   6, 1, 2, 2, NONE,   "!.XxxX"},
    {608,   6, 1, 2, 1, {0, 0}, "!.XxX."},
    {609,   6, 1, 2, 1, {0, 0}, "!X.xxx"},
    {610,   6, 1, 2, 1, {0, 0}, "!Xx.xx"},
    {611,   6, 1, 2, 1, {0, 0}, "!Xxx.x"},
    {612,   6, 1, 2, 0, {0, 0}, "!XXXXx"},
    {613,   6, 2, 1, 1, NONE,   "!.xx.!"},
    {614,   6, 2, 2, 1, {0, 2}, "!.!x.x"},
    {615,   6, 2, 1, 0, {0, 0}, "!XX.X!"},
    {616,   6, 2, 1, 0, {0, 0}, "!XXX.!"},
    {617,   6, 3, 1, 0, {0, 1}, ".!.!.!"},
    {621,   6, 1, 2, 1, {1, 1}, "-x--- / x.xx!"},
    {622,   6, 2, 2, 1, {1, 1}, "-!--- / x.x.!"},
    {631,   6, 1, 2, 1, {1, 1}, "--x-- / x.X.!"},
    {632,   6, 1, 2, 1, {1, 2}, "--x-- / xX..!"},
    {633,   6, 1, 1, 1, NONE,   "--x-- / .XX.!"},
    {634,   6, 2, 2, 1, {1, 2}, "--x-- / !x.x!"},
    {641,   6, 1, 2, 1, {1, 2}, "-xx- / !..x"},
    {642,   6, 3, 1, 0, {1, 2}, "-!!- / !..."},
    {643,   6, 3, 1, 0, {0, 2}, "-.!- / !..!"},
    {644,   6, 4, 0, 0, NONE,   "-!!- / !xx!"},
    {651,   6, 1, 2, 1, {1, 1}, ".x-- / x.x!"},
    {652,   6, 1, 2, 1, {1, 1}, "XX-- / X.x!"},
    {653,   6, 1, 1, 1, NONE,   "Xx-- / x.x!"},
    {654,   6, 1, 1, 1, NONE,   "xx-- / xX.!"},
    {655,   6, 0, 2, 1, {1, 1}, "xXx / x.x"},
    {661,   6, 0, 2, 2, NONE,   "-... / ...-"},
    {662,   6, 1, 2, 1, {0, 2}, "-x.x / !.x-"},
    {663,   6, 1, 1, 1, NONE,   "-xXx / !.x-"},
    {671,   6, 1, 2, 1, {1, 1}, "-x-- / x.x! / -x--"},
    {672,   6, 1, 2, 1, {1, 2}, "-x-- / xX.! / --x-"},
    {681,   6, 0, 2, 2, NONE,   "XX- / X.X / -X-"},
    {682,   6, 0, 2, 1, {1, 1}, "xx- / x.x / -x-"},
    {683,   6, 0, 1, 1, NONE,   "xx- / xXx / -x-"},
    {691,   6, 4, 0, 0, NONE,   "-!- / !.! / .!-"},
    {701,   7, 2, 2, 1, {1, 1}, "-x---- / !.xxx!"},
    {702,   7, 2, 2, 1, {1, 0}, "--!--- / !..xxx"},
    {703,   7, 2, 2, 1, {1, 2}, "--x--- / !x.xx!"},
    {704,   7, 1, 2, 1, {1, 3}, "x.x- / x..!"},
    {705,   7, 1, 2, 1, {1, 2}, "-..-- / .X..!"},
    {706,   7, 1, 2, 1, {1, 1}, "-..-- / ....!"},
    {707,   7, 3, 2, 1, {1, 1}, "-.-!- / !...!"},
    {721,   7, 2, 2, 1, {0, 2}, "--!-- / --.-- / ....!"},
    {722,   7, 2, 1, 1, NONE,   "--x.! / !.xx-"},
    {723,   7, 2, 2, 1, {2, 2}, "-!-- / -.x- / !..x"},
    {724,   7, 1, 2, 1, {1, 1}, "-x--- / x.X.! / -x---"},
    {725,   7, 1, 2, 1, {1, 4}, "-x--- / x..x! / -x---"},
    {726,   7, 1, 2, 2, NONE,   "XX--- / X.x.!"},
    {727,   7, 1, 2, 1, {1, 4}, "Xx--- / x.x.!"},
    {801,   8, 2, 1, 1, NONE,   "!...- / -...!"},
    {802,   8, 3, 2, 1, {2, 2}, "--!--- / --.--- / !....!"},
    {803,   8, 2, 2, 1, {2, 2}, "--!--- / --.--- / !..Xxx"},
    {804,   8, 2, 2, 1, {2, 3}, "--!--- / --.--- / !.X.Xx"},
    {805,   8, 2, 2, 2, NONE,   "--!--- / --.--- / !.x..x"},
    {806,   8, 2, 2, 1, {1, 0}, "--..-- / !....!"},
    {807,   8, 2, 2, 1, {1, 3}, "--..-- / !.X..!"},
    {808,   8, 2, 2, 1, {1, 2}, "-xx--- / !..x.!"},
    {901,   9, 2, 2, 1, {0, 0}, "!....- / --...!"},
    {902,   9, 3, 2, 1, {1, 4}, "--!-.-- / !.....!"},
    {903,   9, 3, 2, 1, {2, 2}, "--!-- / --.-- / -..-- / !...!"},
    {904,   9, 3, 2, 1, {2, 2}, "-!---- / -..--- / !....!"},
    {905,   9, 2, 2, 1, {0, 6}, "-.....! / !..----"},
    {1001, 10, 2, 2, 1, {2, 1}, "-!- / -.- / -.. / xX. / -x. / --!"},
    {1002, 10, 3, 2, 1, {2, 3}, "---! / -!-. / -... / !..."},
    {1003, 10, 3, 2, 1, {2, 3}, "--!-- / --..- / --..- / !...!"},
    {1004, 10, 3, 2, 1, {2, 2}, "---!- / --..- / --..- / !.x.!"},
    {1005, 10, 3, 2, 1, {1, 0}, "--! / !.. / --. / -.. / !.."},
};
// clang-format on

constexpr eye_shape compile_shape(const shape_source &source)
{
    // The braces set every count to 0. vertex_count and each neighbor_count serve below as the
    // index of the next free slot, so they have to start there; vertices a small shape does not
    // use stay zero.
    eye_shape shape{};
    shape.id = source.id;
    shape.esize = source.esize;
    shape.msize = source.msize;
    shape.max_eyes = source.max_eyes;
    shape.min_eyes = source.min_eyes;
    shape.vital_row = source.vital.row;
    shape.vital_column = source.vital.column;
    // Stays -1 unless a vertex is found at the vital position. match_eye_shape tests for this
    // before using it as an index into the assignment.
    shape.vital_vertex = -1;
    shape.picture = source.picture;
    int row = 0;
    int column = 0;
    // Reads the picture from left to right and top to bottom, which gives the vertices their
    // row-major numbers. For shape 425, "-!- / !.x", vertex 0 is '!' at (0, 1), and vertices 1, 2
    // and 3 are '!', '.' and 'x' at (1, 0), (1, 1) and (1, 2).
    for (const char *c = source.picture; *c != '\0'; c++) {
        // Spaces must not move the column. If the one after a slash counted, the second row of "xx
        // / xx" would start at column 1 and the left-hand vertices would no longer be neighbours.
        if (*c == ' ')
            continue;
        if (*c == '/') {
            row++;
            column = 0;
            continue;
        }
        // A '-' makes no vertex. Writing past the ten slots of the vertex array is not allowed in
        // a constant expression, so a picture with too many points stops the build.
        if (*c != '-')
            shape.vertex[shape.vertex_count++] = eye_vertex{row, column, *c, 0, {}};
        // Also runs for '-', which holds its place so that the marks after it keep their true
        // column.
        column++;
    }
    // Needs a second pass over the finished list, because a vertex can adjoin one with a higher
    // number, such as the vertex below it. Both directions are recorded: fits compares the full
    // neighbor_count with that of the point, though it checks the joins only towards vertices
    // already placed.
    for (int a = 0; a < shape.vertex_count; a++) {
        eye_vertex &v = shape.vertex[a];
        for (int b = 0; b < shape.vertex_count; b++) {
            const eye_vertex &w = shape.vertex[b];
            // The sum of the row and column differences: 0 for the vertex itself and 2 for a
            // diagonal one, so neither is listed. Only four positions lie at distance 1 from any
            // other, which is why neighbor[4] is large enough.
            int distance = (v.row > w.row ? v.row - w.row : w.row - v.row) +
                           (v.column > w.column ? v.column - w.column : w.column - v.column);
            if (distance == 1)
                v.neighbor[v.neighbor_count++] = b;
        }
        // Turns the picture position into a vertex number, which is what the assignment is indexed
        // by. In shape 425 the position {1, 1} becomes vertex 2.
        if (v.row == shape.vital_row && v.column == shape.vital_column)
            shape.vital_vertex = a;
    }
    return shape;
}

constexpr std::array<eye_shape, EYE_SHAPE_COUNT> compile_shapes()
{
    std::array<eye_shape, EYE_SHAPE_COUNT> shapes{};
    // Keeps the order of the rows, which matters because match_eye_shape returns the first shape
    // that fits. A cross with an empty centre and stones on its four arms fits both 561 and 562;
    // 561 comes first, so the space gets 2 and 2 eyes and not 2 and 1.
    for (int k = 0; k < EYE_SHAPE_COUNT; k++)
        shapes[k] = compile_shape(shape_sources[k]);
    return shapes;
}

} // namespace

// With constinit the build fails if any row cannot be evaluated as a constant, and the table is
// ready before any code runs at start-up. The extern declaration in eyes.h gives this const object
// external linkage, so other source files can use it.
constinit const std::array<eye_shape, EYE_SHAPE_COUNT> eye_shapes = compile_shapes();

} // namespace stonewit
