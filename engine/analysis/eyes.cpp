// The eye tables and domains, how marked eye points become eye spaces, and
// the queries over both tables.
#include "analysis/eyes.h"

#include "patterns/vocabulary.h"

namespace stonewit {

// Ten plain integers and three points of two integers each make up the 16.
static_assert(sizeof(eye_data) == 16 * sizeof(int), "the eye record is 16 integers");
static_assert(sizeof(half_eye_data) == 3 * sizeof(int), "a half-eye entry is 3 integers");

eye_table black_eye;
eye_table white_eye;
unsigned char black_domain[MAX_BOARD][MAX_BOARD];
unsigned char white_domain[MAX_BOARD][MAX_BOARD];
half_eye_data half_eye_table[MAX_BOARD][MAX_BOARD];

namespace {

// The orthogonal neighbours, in the order up, down, left, right.
constexpr int neighbor_di[4] = {-1, 1, 0, 0};
// Read together with neighbor_di: index 2 gives the step (0, -1), to the left.
constexpr int neighbor_dj[4] = {0, 0, -1, 1};

} // namespace

void clear_eye_record(eye_data &eye)
{
    eye = eye_data{};
    // The flood reads NO_POINT as "not yet in a space", so a record with any other origin would be
    // passed over.
    eye.origin = NO_POINT;
    eye.vital_point = NO_POINT;
    eye.owner_dragon = NO_POINT;
}

void spread_eye(point origin, eye_table &table)
{
    const eye_data source = table[origin.i][origin.j];
    // Points are found by the origin they already carry, so the flood must have run before this.
    for_each_eye_point(origin, table, [&](point p) {
        eye_data &eye = table[p.i][p.j];
        eye.color = source.color;
        eye.esize = source.esize;
        eye.msize = source.msize;
        eye.origin = source.origin;
        eye.max_eyes = source.max_eyes;
        eye.min_eyes = source.min_eyes;
        eye.vital_point = source.vital_point;
        eye.owner_dragon = source.owner_dragon;
    });
}

void flood_eye_space(point origin, point q, eye_table &table, int &esize, int &msize)
{
    eye_data &eye = table[q.i][q.j];
    // Set before the recursion, since it also marks the point as visited. Without it two
    // neighbours would flood each other without end.
    eye.origin = origin;
    esize++;
    if (eye.marginal)
        msize++;
    // The stopping point has already been counted and belongs to the space; it only fails to
    // extend it.
    if (eye.flood_flags & FLOOD_STOP)
        return;
    for (int k = 0; k < 4; k++) {
        point n{q.i + neighbor_di[k], q.j + neighbor_dj[k]};
        if (!on_board(n.i, n.j))
            continue;
        const eye_data &next = table[n.i][n.j];
        // In an isolated line of two marginal points and a plain one, the flood from the first
        // marginal point ends there with esize 1. The second then starts its own space with esize
        // 2 and msize 1.
        if (next.color == eye.color && next.origin == NO_POINT && !(next.marginal && eye.marginal))
            flood_eye_space(origin, n, table, esize, msize);
    }
}

void find_eye_spaces(eye_table &table, int eye_colour)
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            eye_data &eye = table[i][j];
            if (eye.color != eye_colour || eye.origin != NO_POINT)
                continue;
            int esize = 0;
            int msize = 0;
            flood_eye_space(point{i, j}, point{i, j}, table, esize, msize);
            // Until the second pass only the origin's record holds the sizes.
            eye.esize = esize;
            eye.msize = msize;
        }
    // Has to wait until every space is flooded, because the neighbour counts compare origins with
    // points to the right and below as well.
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            eye_data &eye = table[i][j];
            if (eye.origin == NO_POINT)
                continue;
            const eye_data &origin = table[eye.origin.i][eye.origin.j];
            eye.esize = origin.esize;
            eye.msize = origin.msize;
            eye.neighbor_count = 0;
            eye.marginal_neighbor_count = 0;
            for (int k = 0; k < 4; k++) {
                int ni = i + neighbor_di[k];
                int nj = j + neighbor_dj[k];
                // Compares origins and not the flood's path, so two adjacent marginal points
                // reached through other points still count as neighbours.
                if (!on_board(ni, nj) || table[ni][nj].origin != eye.origin)
                    continue;
                eye.neighbor_count++;
                if (table[ni][nj].marginal)
                    eye.marginal_neighbor_count++;
            }
        }
}

bool in_eye_space(point p)
{
    // The board test comes first and keeps the table indices in range.
    return on_board(p.i, p.j) &&
           (black_eye[p.i][p.j].color == BLACK_CAVE || white_eye[p.i][p.j].color == WHITE_CAVE);
}

bool in_inner_eye_space(point p)
{
    if (!on_board(p.i, p.j))
        return false;
    const eye_data &black = black_eye[p.i][p.j];
    const eye_data &white = white_eye[p.i][p.j];
    return (black.color == BLACK_CAVE && !black.marginal) ||
           (white.color == WHITE_CAVE && !white.marginal);
}

bool on_eye_margin(point p)
{
    return on_board(p.i, p.j) && (black_eye[p.i][p.j].marginal || white_eye[p.i][p.j].marginal);
}

// The same queries as tests of pattern constraints.
namespace constraint {

// The stonewit:: prefix matters: without it, name lookup would find the function being defined
// here.
bool in_eye_space(point p) { return stonewit::in_eye_space(p); }
bool in_inner_eye_space(point p) { return stonewit::in_inner_eye_space(p); }
bool on_eye_margin(point p) { return stonewit::on_eye_margin(p); }

} // namespace constraint

} // namespace stonewit
