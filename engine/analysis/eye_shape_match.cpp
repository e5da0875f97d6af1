// Recognising an eye space as a shape of the table: a backtracking search
// that gives every vertex of the shape a different point of the space, the
// points tried in lexicographic order of their numbers, vertex 0 first.
#include "analysis/eyes.h"

#include "board/trace.h"

namespace stonewit {
namespace {

// The largest space the search numbers.
constexpr int MAX_SEARCHED_POINTS = 20;

struct numbered_space {
    point at[MAX_SEARCHED_POINTS]; // P0, P1, ... in row-major order
    int size;
};

// Two points of a space are joined when they are board neighbours or when a
// half eye of one has the other as its key point.
bool joined(point p, point q)
{
    int distance = (p.i > q.i ? p.i - q.i : q.i - p.i) + (p.j > q.j ? p.j - q.j : q.j - p.j);
    if (distance == 1)
        return true;
    const half_eye_data &at_p = half_eye_table[p.i][p.j];
    const half_eye_data &at_q = half_eye_table[q.i][q.j];
    return (at_p.kind == HALF_EYE && at_p.key_point == q) ||
           (at_q.kind == HALF_EYE && at_q.key_point == p);
}

// Whether point number `number` fits vertex j, given the points of the
// vertices before j.
bool fits(const eye_shape &shape, int j, int number, const int assigned[],
          const numbered_space &space, const eye_table &table)
{
    const eye_vertex &vertex = shape.vertex[j];
    const point p = space.at[number];
    const eye_data &eye = table[p.i][p.j];
    if (eye.neighbor_count != vertex.neighbor_count)
        return false;
    if ((eye.marginal != 0) != (vertex.type == '!'))
        return false;
    const bool stone = board[p.i][p.j] != EMPTY;
    if (stone && vertex.type != 'X' && vertex.type != 'x')
        return false;
    if (vertex.type == 'X' && !stone)
        return false;
    for (int k = 0; k < vertex.neighbor_count; k++) {
        int i = vertex.neighbor[k];
        if (i < j && !joined(space.at[assigned[i]], p))
            return false;
    }
    return true;
}

bool held_before(const int assigned[], int j, int number)
{
    for (int k = 0; k < j; k++)
        if (assigned[k] == number)
            return true;
    return false;
}

// Moves the current vertex j to its next free point, backing up to earlier
// vertices when it has none left; fails when vertex 0 has tried every point.
bool next_assignment(int assigned[], int &j, int size)
{
    for (;;) {
        if (j == 0 && assigned[0] == size - 1)
            return false;
        do
            assigned[j]++;
        while (held_before(assigned, j, assigned[j]));
        if (assigned[j] < size)
            return true;
        assigned[j] = -1;
        j--;
    }
}

// The first assignment of points to the shape's vertices, in search order.
bool find_assignment(const eye_shape &shape, const numbered_space &space, const eye_table &table,
                     int assigned[])
{
    int j = 0;
    assigned[0] = 0;
    for (;;) {
        if (fits(shape, j, assigned[j], assigned, space, table)) {
            if (++j == shape.vertex_count)
                return true;
            assigned[j] = 0;
            while (held_before(assigned, j, assigned[j]))
                assigned[j]++;
        } else if (!next_assignment(assigned, j, space.size)) {
            return false;
        }
    }
}

} // namespace

const eye_shape *match_eye_shape(point origin, const eye_table &table, eye_value &value)
{
    const eye_data &eye = table[origin.i][origin.j];
    if (eye.esize - eye.msize >= 8 || eye.msize >= 21)
        return nullptr;
    numbered_space space{};
    bool too_large = false;
    for_each_eye_point(origin, table, [&](point p) {
        if (space.size == MAX_SEARCHED_POINTS)
            too_large = true;
        else
            space.at[space.size++] = p;
    });
    // A space whose record disagrees with its points is not searched, so that
    // the search never numbers a point it does not hold.
    if (too_large || space.size != eye.esize)
        return nullptr;
    int assigned[MAX_EYE_SHAPE_SIZE];
    for (const eye_shape &shape : eye_shapes) {
        if (shape.esize != eye.esize || shape.msize != eye.msize)
            continue;
        if (!find_assignment(shape, space, table, assigned))
            continue;
        value.max_eyes = shape.max_eyes;
        value.min_eyes = shape.min_eyes;
        value.vital_point = NO_POINT;
        if (shape.max_eyes != shape.min_eyes && shape.vital_vertex >= 0)
            value.vital_point = space.at[assigned[shape.vital_vertex]];
        trace("eye space at %m of type %d", origin.i, origin.j, shape.id);
        return &shape;
    }
    return nullptr;
}

} // namespace stonewit
