// False and half eyes: an eye point at the tip of its space is only as good as
// the owner's hold on its diagonal neighbours. A false eye becomes a marginal
// point; a half eye gains its key point as a marginal point of the space.
#include "analysis/eyes.h"

#include "analysis/worms.h"
#include "board/neighbours.h"
#include "board/trace.h"
#include "reading/reading.h"

namespace stonewit {
namespace {

// The diagonals of an eye point, in the order they are summed.
constexpr int diagonal_di[4] = {1, 1, -1, -1};
constexpr int diagonal_dj[4] = {1, -1, 1, -1};

void find_half_eye(point p, int colour)
{
    eye_table &table = eye_table_of(colour);
    const eye_data &eye = table[p.i][p.j];
    if (eye.color != eye_colour_of(colour) || eye.marginal || eye.neighbor_count >= 2 ||
        eye.owner_dragon.i < 0)
        return;
    point key = NO_POINT;
    int control = 0;
    for (int k = 0; k < 4; k++)
        control += diagonal_control(point{p.i + diagonal_di[k], p.j + diagonal_dj[k]}, colour, key);
    half_eye_data &entry = half_eye_table[p.i][p.j];
    if (control >= 4) {
        entry.kind = FALSE_EYE;
        if (eye.esize == 1 || is_legal_move(p.i, p.j, other_colour(colour)))
            apply_half_eye(p, table);
    } else if (control == 3) {
        entry.kind = HALF_EYE;
        entry.key_point = key;
        apply_half_eye(p, table);
    }
}

// Joins the key point k of the half eye at p to p's space as a marginal
// point linked to p; when k lies in another space, that space joins too.
void link_key_point(point p, point k, eye_table &table)
{
    eye_data &eye = table[p.i][p.j];
    eye_data &key = table[k.i][k.j];
    const point origin = eye.origin;
    eye_data &space = table[origin.i][origin.j];
    if (key.origin == origin)
        return;
    if (key.origin == NO_POINT) {
        space.esize++;
        space.msize++;
        eye.neighbor_count++;
        eye.marginal_neighbor_count++;
        key.origin = origin;
        key.marginal = 1;
        key.neighbor_count = 1;
        key.marginal_neighbor_count = eye.marginal ? 1 : 0;
    } else {
        const point other = key.origin;
        eye_data &other_space = table[other.i][other.j];
        if (!key.marginal) {
            key.marginal = 1;
            other_space.msize++;
        }
        space.esize += other_space.esize;
        space.msize += other_space.msize;
        eye.neighbor_count++;
        key.neighbor_count++;
        if (eye.marginal)
            key.marginal_neighbor_count++;
        eye.marginal_neighbor_count++;
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++)
                if (table[i][j].origin == other)
                    table[i][j].origin = origin;
    }
    spread_eye(origin, table);
}

} // namespace

void find_half_eyes()
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            find_half_eye(point{i, j}, BLACK);
            find_half_eye(point{i, j}, WHITE);
        }
}

int diagonal_control(point d, int colour, point &key)
{
    const bool row_off = d.i < 0 || d.i >= board_size;
    const bool column_off = d.j < 0 || d.j >= board_size;
    if (row_off || column_off)
        return row_off != column_off ? 1 : 0;
    const eye_data &eye = eye_table_of(colour)[d.i][d.j];
    if (eye.color == eye_colour_of(colour) && !eye.marginal)
        return 0;
    const int stone = board[d.i][d.j];
    if (stone == EMPTY) {
        if (!safe_move(d.i, d.j, other_colour(colour)))
            return 0;
        key = d;
        return 1;
    }
    if (stone == colour)
        return 0;
    const worm_data &w = worm[d.i][d.j];
    if (!attackable(w))
        return 2;
    if (!defendable(w))
        return 0;
    key = w.defense_point;
    return 1;
}

void apply_half_eye(point p, eye_table &table)
{
    const half_eye_data &entry = half_eye_table[p.i][p.j];
    eye_data &eye = table[p.i][p.j];
    const point origin = eye.origin;
    if (entry.kind != 0)
        trace("half or false eye found at %m", p.i, p.j);
    if (entry.kind == FALSE_EYE) {
        trace("false eye at %m for dragon at %m", p.i, p.j, eye.owner_dragon.i, eye.owner_dragon.j);
        // Only a point of a space becomes marginal.
        if (eye.color == GRAY_CAVE || eye.marginal || origin.i < 0)
            return;
        eye.marginal = 1;
        table[origin.i][origin.j].msize++;
        for_each_neighbour(p, [&](point n) {
            if (table[n.i][n.j].origin == origin)
                table[n.i][n.j].marginal_neighbor_count++;
        });
        spread_eye(origin, table);
    } else if (entry.kind == HALF_EYE && origin.i >= 0 &&
               on_board(entry.key_point.i, entry.key_point.j)) {
        link_key_point(p, entry.key_point, table);
    }
}

} // namespace stonewit
