// Eye spaces and eye shapes. For each colour the points that could become
// that colour's eyes are grouped into eye spaces; the points the opponent can
// contest are marginal. Every eye space is valued by the eyes its owner gets
// when he plays there first (max_eyes) and keeps when the opponent does
// (min_eyes), with the vital point that decides between them: first from a
// table of known eye shapes, then by a rule for lines, else by its size.
#pragma once

#include "board/board.h"

#include <array>

namespace stonewit {

// Trace level of the eye analysis.
constexpr int TRACE_EYES = 0x40000;

// A flood_flags bit: the flood of an eye space stops at this point.
constexpr int FLOOD_STOP = 4;

// One record per point of an eye table. Fields color to owner_dragon describe
// the whole eye space: they live at its origin and spread_eye copies them to
// every point of the space. The fields from marginal on are per point.
struct eye_data {
    int color;                   // 0 no part (a live stone), GRAY_CAVE, or the table's eye colour
    int esize;                   // points of the eye space
    int msize;                   // marginal points of the eye space
    point origin;                // the point where the flood of the space started
    int max_eyes;                // eyes for the owner if he moves first in the space
    int min_eyes;                // eyes for the owner if the opponent moves first
    point vital_point;           // the move that decides between max_eyes and min_eyes
    point owner_dragon;          // origin of the dragon that owns the space
    int marginal;                // 1 when the opponent can contest the point
    int flood_flags;             // FLOOD_STOP
    int neighbor_count;          // orthogonal neighbours in the same eye space
    int marginal_neighbor_count; // how many of those are marginal
    int cutting_point;           // 1 at a cutting point of this colour
};

using eye_table = eye_data[MAX_BOARD][MAX_BOARD];

// Black's eye spaces (eye colour BLACK_CAVE) and white's (WHITE_CAVE).
extern eye_table black_eye;
extern eye_table white_eye;

// The points each colour dominates well enough to make eyes there (0 or 1).
extern unsigned char black_domain[MAX_BOARD][MAX_BOARD];
extern unsigned char white_domain[MAX_BOARD][MAX_BOARD];

// Half-eye kinds.
constexpr int FALSE_EYE = 1;
constexpr int HALF_EYE = 2;

// One table for both colours: no point is a non-marginal eye point of both.
struct half_eye_data {
    int kind;        // 0, FALSE_EYE or HALF_EYE
    point key_point; // where a half eye is settled
};

extern half_eye_data half_eye_table[MAX_BOARD][MAX_BOARD];

// All counts and marks 0, origin, vital point and owner none.
void clear_eye_record(eye_data &eye);

// The eye table of a colour's eye spaces and the eye colour of its points.
inline eye_table &eye_table_of(int colour) { return colour == BLACK ? black_eye : white_eye; }
constexpr int eye_colour_of(int colour) { return colour == BLACK ? BLACK_CAVE : WHITE_CAVE; }

// Rebuilds both domains and both eye tables from the worm table: the domain
// each colour dominates, the eye colour and margin of every point that could
// become an eye (an empty point, or a stone whose worm is inessential or
// dead), the cutting points that the cutting scan marks in them, then the
// eye spaces with their sizes and neighbour counts.
void build_eye_spaces();

// Finds the false and half eyes at the tips of owned eye spaces (points with
// fewer than two neighbours in their space) from how firmly the owner holds
// their diagonals, fills the half-eye table and applies each to its space.
void find_half_eyes();

// How firmly the colour holds the diagonal neighbour d of one of its eye
// points: 0 firmly, 1 contested, 2 lost to a stone that cannot be captured.
// A contested point sets key to the move that settles it. Off the board, a
// point beyond an edge counts 1, one beyond a corner 0.
int diagonal_control(point d, int colour, point &key);

// Applies the half-eye entry at p to p's eye space: a false eye becomes a
// marginal point; a half eye's key point joins the space as a marginal point
// linked to p (taking the key point's own space along).
void apply_half_eye(point p, eye_table &table);

// Visits the points of the eye space with this origin in row-major order.
template <class Visit> void for_each_eye_point(point origin, const eye_table &table, Visit visit)
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (table[i][j].origin == origin)
                visit(point{i, j});
}

// Copies the fields of the space (color to owner_dragon) from the origin's
// record to every point of its eye space.
void spread_eye(point origin, eye_table &table);

// The two steps that turn marked eye points into eye spaces. flood_eye_space
// gives q and, through neighbours of its colour that have no origin yet, the
// rest of its space the origin, counting points and marginal points; it does
// not go on from a point carrying FLOOD_STOP, nor between two marginal points.
// find_eye_spaces floods every space of the table from its first point in
// row-major order, then gives every point of a space its sizes and its
// neighbour counts.
void flood_eye_space(point origin, point q, eye_table &table, int &esize, int &msize);
void find_eye_spaces(eye_table &table, int eye_colour);

// The value of an eye space.
struct eye_value {
    int max_eyes;
    int min_eyes;
    point vital_point; // NO_POINT unless max_eyes and min_eyes differ
    friend bool operator==(const eye_value &, const eye_value &) = default;
};

// Evaluates every eye space of both tables, black first, and stores its value
// at the origin and through spread_eye at every point of the space.
void evaluate_eye_spaces();

// The value of the eye space with this origin: its shape from the table,
// else the rule for lines, else the size rule.
eye_value evaluate_eye_space(point origin, const eye_table &table);

// The eye-shape table.
constexpr int EYE_SHAPE_COUNT = 150;
constexpr int MAX_EYE_SHAPE_SIZE = 10;

struct eye_vertex {
    int row, column;    // position in the shape's picture
    char type;          // 'x' any, '.' empty, 'X' a stone, '!' marginal and empty
    int neighbor_count; // vertices orthogonally next to it in the picture
    int neighbor[4];
};

struct eye_shape {
    int id; // traced only
    int esize;
    int msize;
    int max_eyes;
    int min_eyes;
    int vital_row, vital_column; // the vital vertex's position, -1 for none
    int vital_vertex;            // its number, -1 for none
    const char *picture;         // rows separated by " / ", '-' where the shape has no point
    int vertex_count;            // vertices numbered in row-major order of their positions
    eye_vertex vertex[MAX_EYE_SHAPE_SIZE];
};

extern const std::array<eye_shape, EYE_SHAPE_COUNT> eye_shapes;

// The first shape of the table whose vertices can all be given points of the
// space, or nullptr. The value comes from that shape; the vital point from
// the first assignment the search finds.
const eye_shape *match_eye_shape(point origin, const eye_table &table, eye_value &value);

// The value of a space whose points form a line (no point with more than two
// neighbours in the space, no marginal point inside the line), if the rule
// for lines gives one.
bool linear_eye_value(point origin, const eye_table &table, eye_value &value);

// Traces the space in its smallest enclosing rectangle: "X" a stone, "!" a
// marginal point, "." another point of the space, " " outside it.
void draw_eye_space(point origin, const eye_table &table);

// Queries over both tables: the point is in an eye space of its table's
// colour; it is, and is not marginal; it is marginal.
bool in_eye_space(point p);
bool in_inner_eye_space(point p);
bool on_eye_margin(point p);

} // namespace stonewit
