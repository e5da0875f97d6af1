// The two scans with the connection database: the cutting scan writes the
// cutting points into the eye records, the connecting scan joins dragons. The
// helpers of the database live here too.
#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/worms.h"
#include "board/trace.h"
#include "patterns/helpers.h"
#include "patterns/patterns.h"
#include "reading/move_effects.h"
#include "reading/reading.h"

namespace stonewit {

namespace {

eye_table &own_eyes(int colour) { return colour == WHITE ? white_eye : black_eye; }
int own_cave(int colour) { return colour == WHITE ? WHITE_CAVE : BLACK_CAVE; }

bool has_move_point(const pattern_rec &p) { return p.move_di != -1; }

worm_data &worm_at(point p) { return worm[p.i][p.j]; }

// The board point of an untransformed offset (r, c) from the anchor, found
// from the move point as the helpers get it.
point pattern_point(const pattern_rec *p, int r, int c, int move_i, int move_j, int t)
{
    return transform_offset(r - p->move_di, c - p->move_dj, move_i, move_j, t);
}

// Whether the opponent's stone played at the move saves every opponent string
// of the cutting pattern that can be captured.
bool cut_saves_its_strings(const pattern_rec &p, int ai, int aj, int t, point move)
{
    for (int k = 0; k < p.element_count; k++) {
        const pattern_element &e = p.elements[k];
        if (e.code != EL_OPP)
            continue;
        const point q = transform_offset(e.row_off, e.col_off, ai, aj, t);
        if (!attackable(worm_at(q)))
            continue;
        if (!has_move_point(p) || does_defend(move, q) == 0)
            return false;
    }
    return true;
}

// Joins the dragons of the pattern's own stones that cannot be captured into
// the dragon of the first of them, in element order.
void join_dragons(const pattern_rec &p, int ai, int aj, int t, int colour)
{
    point kept = NO_POINT;
    for (int k = 0; k < p.element_count; k++) {
        const pattern_element &e = p.elements[k];
        const point q = transform_offset(e.row_off, e.col_off, ai, aj, t);
        if (board[q.i][q.j] != colour || attackable(worm_at(q)))
            continue;
        const point origin = dragon[q.i][q.j].origin;
        if (kept == NO_POINT) {
            kept = origin;
        } else if (origin != kept) {
            merge_dragon(origin, kept);
            trace("Joining dragon %m to %m\n", origin.i, origin.j, kept.i, kept.j);
        }
    }
}

// Stops the flood of own eye spaces at the cutting pattern's mark points.
void stop_eye_floods(const pattern_rec &p, int ai, int aj, int t, int colour)
{
    eye_table &eyes = own_eyes(colour);
    for (int k = 0; k < p.element_count && p.elements[k].code == EL_MARK; k++) {
        const point q = transform_offset(p.elements[k].row_off, p.elements[k].col_off, ai, aj, t);
        if (eyes[q.i][q.j].color == own_cave(colour))
            eyes[q.i][q.j].flood_flags |= FLOOD_STOP;
    }
}

int report_cutting_pattern(int i, int j, int colour, const pattern_rec *p, int t)
{
    if (p->class_bits & PAT_CUT)
        connection_pattern_found(i, j, colour, p, t);
    return 0;
}

int report_connecting_pattern(int i, int j, int colour, const pattern_rec *p, int t)
{
    if (!(p->class_bits & PAT_CUT))
        connection_pattern_found(i, j, colour, p, t);
    return 0;
}

void scan_stones(match_callback report)
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY)
                match_patterns(i, j, report, board[i][j], 0, connection_db);
}

// For connection_helper_6: whether our block at `block` followed by the
// opponent's extension at `extension` refutes the cut, whose cutting stones
// include the one at `cutter`.
bool block_refutes_cut(point block, point extension, point cutter, int colour)
{
    if (!push_move(block.i, block.j, colour, "helper"))
        return false;
    bool refutes = true;
    if (push_move(extension.i, extension.j, other_colour(colour), "helper")) {
        refutes = board[cutter.i][cutter.j] == EMPTY || board[extension.i][extension.j] == EMPTY ||
                  attack_string(cutter.i, cutter.j) != 0 ||
                  attack_string(extension.i, extension.j) != 0;
        pop_move();
    }
    pop_move();
    return refutes;
}

} // namespace

void find_cutting_points() { scan_stones(report_cutting_pattern); }

void find_connections() { scan_stones(report_connecting_pattern); }

void connection_pattern_found(int anchor_i, int anchor_j, int colour, const pattern_rec *pattern,
                              int transformation)
{
    const pattern_rec &p = *pattern;
    const int opp = other_colour(colour);
    const bool cutting = p.class_bits & PAT_CUT;
    point move = NO_POINT;
    if (has_move_point(p)) {
        move = transform_offset(p.move_di, p.move_dj, anchor_i, anchor_j, transformation);
        if (!safe_move(move.i, move.j, opp))
            return;
    }
    if (p.helper != nullptr && p.helper(pattern, transformation, move.i, move.j, colour) == 0)
        return;
    if (cutting && !cut_saves_its_strings(p, anchor_i, anchor_j, transformation, move))
        return;

    if (cutting) {
        trace("Cutting pattern %s+%d found at %m\n", p.name, transformation, anchor_i, anchor_j);
        if (has_move_point(p))
            trace("cutting point %m\n", move.i, move.j);
    } else {
        trace("Connecting pattern %s+%d found at %m\n", p.name, transformation, anchor_i, anchor_j);
    }
    if (cutting && has_move_point(p)) {
        eye_data &eye = own_eyes(colour)[move.i][move.j];
        eye.cutting_point = 1;
        if (eye.color == own_cave(colour))
            eye.marginal = 1;
    }

    if (cutting)
        stop_eye_floods(p, anchor_i, anchor_j, transformation, colour);
    else if (p.class_bits & PAT_CONNECT)
        join_dragons(p, anchor_i, anchor_j, transformation, colour);
}

int connection_helper_6(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                        int colour)
{
    const point cutter = pattern_point(pattern, 1, -1, move_i, move_j, transformation);
    const point above = pattern_point(pattern, 0, 1, move_i, move_j, transformation);
    const point below = pattern_point(pattern, 2, 1, move_i, move_j, transformation);
    if (!push_move(move_i, move_j, other_colour(colour), "helper"))
        return 0;
    const bool block_above = block_refutes_cut(above, below, cutter, colour);
    const bool block_below = block_refutes_cut(below, above, cutter, colour);
    pop_move();
    return !block_above && !block_below ? 1 : 0;
}

int connection_helper_12(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                         int colour)
{
    const point cutter = pattern_point(pattern, 0, -1, move_i, move_j, transformation);
    const worm_data &cutter_worm = worm_at(cutter);
    if (attackable(cutter_worm) && cutter_worm.ko_mark == 0)
        return 0;
    if (worm[move_i][move_j].ko_mark != 0)
        return 0;
    if (!push_move(move_i, move_j, other_colour(colour), "helper"))
        return 0;
    const bool captured =
        attack_string(move_i, move_j) != 0 || attack_string(cutter.i, cutter.j) != 0;
    pop_move();
    if (captured)
        return 0;
    return safe_move(move_i, move_j, colour) ? 1 : 0;
}

int connection_helper_16(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                         int)
{
    const point stone = pattern_point(pattern, 0, -1, move_i, move_j, transformation);
    worm_at(stone).cutstone++;
    return 0;
}

} // namespace stonewit
