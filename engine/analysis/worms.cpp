// make_worms: the worm table and the distance maps of the real position, built
// in a fixed sequence of passes over the board; each pass reads what the
// earlier ones wrote. Records are written at a worm's origin and then copied
// to its other points.
#include "analysis/worms.h"

#include "analysis/dragon.h"
#include "board/neighbours.h"
#include "board/position_guard.h"
#include "board/trace.h"
#include "generators/semeai.h"
#include "reading/depth_limits.h"
#include "reading/move_effects.h"
#include "reading/reading.h"

namespace stonewit {

worm_data worm[MAX_BOARD][MAX_BOARD];
int black_distance[MAX_BOARD][MAX_BOARD];
int white_distance[MAX_BOARD][MAX_BOARD];

namespace {

// A liberty limit no string reaches.
constexpr int EVERY_LIBERTY = 9999;

// One walk's use of a mark array: a fresh generation and the tests on it.
class walk_marks {
public:
    explicit walk_marks(mark_array &array)
        : marks(array), generation(static_cast<unsigned char>(next_generation(array)))
    {
    }
    bool marked(point p) const { return marks.cell[p.i][p.j] == generation; }
    void mark(point p) { marks.cell[p.i][p.j] = generation; }

private:
    mark_array &marks;
    unsigned char generation;
};

mark_array identity_marks;
mark_array spread_marks;
mark_array border_marks;
mark_array ring_string_marks;
mark_array ring_area_marks;
mark_array ring_visit_marks;
mark_array outside_marks;
mark_array tried_marks;
mark_array changed_marks;

worm_data &worm_at(point p) { return worm[p.i][p.j]; }
int colour_at(point p) { return board[p.i][p.j]; }

template <class Visit> void for_each_point(Visit visit)
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            visit(point{i, j});
}

bool is_origin(point p) { return worm_at(p).origin == p; }
bool is_stone_colour(int colour) { return colour == WHITE || colour == BLACK; }

// Calls visit with the origin of every worm of stones, in row-major order.
template <class Visit> void for_each_stone_worm(Visit visit)
{
    for_each_point([&](point p) {
        if (is_origin(p) && is_stone_colour(worm_at(p).color))
            visit(p);
    });
}

// Whether some neighbour of p belongs to the worm with that origin.
bool touches_worm(point p, point origin)
{
    bool found = false;
    for_each_neighbour(p, [&](point n) { found = found || worm_at(n).origin == origin; });
    return found;
}

bool touches_color(point p, int colour)
{
    bool found = false;
    for_each_neighbour(p, [&](point n) { found = found || colour_at(n) == colour; });
    return found;
}

// Walks from start to every point reachable through neighbours that enter
// accepts, marking each in seen. visit(p) runs once for every point reached
// and answers whether the walk goes on from p. Which points are reached does
// not depend on the order, so the walk keeps its own stack.
template <class Enter, class Visit>
void flood(point start, walk_marks &seen, Enter enter, Visit visit)
{
    point pending[MAX_POINTS];
    int count = 0;
    seen.mark(start);
    pending[count++] = start;
    while (count > 0) {
        const point p = pending[--count];
        if (!visit(p))
            continue;
        for_each_neighbour(p, [&](point q) {
            if (!seen.marked(q) && enter(q)) {
                seen.mark(q);
                pending[count++] = q;
            }
        });
    }
}

// --- distance maps -------------------------------------------------------------

// Seeds both distance maps and the reach maps: 0 on the colour's stones, -1
// everywhere else. Answers whether the board holds a stone.
bool seed_distances(int (&black_reach)[MAX_BOARD][MAX_BOARD],
                    int (&white_reach)[MAX_BOARD][MAX_BOARD])
{
    bool any_stone = false;
    for (int i = 0; i < MAX_BOARD; i++)
        for (int j = 0; j < MAX_BOARD; j++) {
            const bool on = on_board(i, j);
            const int black = on && board[i][j] == BLACK ? 0 : -1;
            const int white = on && board[i][j] == WHITE ? 0 : -1;
            black_distance[i][j] = black_reach[i][j] = black;
            white_distance[i][j] = white_reach[i][j] = white;
            any_stone = any_stone || black == 0 || white == 0;
        }
    return any_stone;
}

// Sweep r gives r + 1 to the empty points next to a reach of r. A colour's
// reach may enter an empty point next to the other colour's stones but not
// pass through it; its distance is one more than the nearest reach.
void sweep_distances(int (&black_reach)[MAX_BOARD][MAX_BOARD],
                     int (&white_reach)[MAX_BOARD][MAX_BOARD])
{
    for (int r = 0;; r++) {
        bool changed = false;
        for_each_point([&](point p) {
            if (colour_at(p) != EMPTY)
                return;
            bool black_near = false;
            bool black_passes = false;
            bool white_near = false;
            bool white_passes = false;
            for_each_neighbour(p, [&](point n) {
                if (black_reach[n.i][n.j] == r) {
                    black_near = true;
                    black_passes = black_passes || white_distance[n.i][n.j] != 1;
                }
                if (white_reach[n.i][n.j] == r) {
                    white_near = true;
                    white_passes = white_passes || black_distance[n.i][n.j] != 1;
                }
            });
            auto extend = [&](int &cell, bool condition) {
                if (cell == -1 && condition) {
                    cell = r + 1;
                    changed = true;
                }
            };
            extend(black_distance[p.i][p.j], black_near);
            extend(black_reach[p.i][p.j], black_passes);
            extend(white_distance[p.i][p.j], white_near);
            extend(white_reach[p.i][p.j], white_passes);
        });
        if (!changed)
            return;
    }
}

// --- identities ------------------------------------------------------------------

// Gives every point the record of its worm's origin: the origin and the
// board colour, everything else cleared.
void build_identities()
{
    walk_marks assigned(identity_marks);
    for_each_point([&](point p) {
        if (assigned.marked(p))
            return;
        worm_data record{};
        record.color = colour_at(p);
        record.origin = p;
        record.attack_point = NO_POINT;
        record.lunch = NO_POINT;
        record.defense_point = NO_POINT;
        const int colour = record.color;
        flood(
            p, assigned, [&](point q) { return colour_at(q) == colour; },
            [&](point q) {
                worm_at(q) = record;
                return true;
            });
    });
}

// --- tactical status ---------------------------------------------------------------

// The attack on the string at origin and its defence. A string that has no
// defence of its own may still be saved by playing on its attack point when
// that is not one of its liberties (capturing the attacker, for example).
void read_string_status(point origin)
{
    worm_data &w = worm_at(origin);
    const int colour = colour_at(origin);
    trace("considering attack and defense of %m", origin.i, origin.j);
    w.attack_point = NO_POINT;
    w.defense_point = NO_POINT;
    w.liberty_count = approxlib(origin.i, origin.j, colour, EVERY_LIBERTY);
    w.size = found_stones();
    w.attack_result = READ_FAIL;
    w.defense_result = READ_FAIL;

    point attack = NO_POINT;
    const int code = attack_string(origin.i, origin.j, &attack.i, &attack.j);
    if (code == READ_FAIL)
        return;
    trace("worm at %m can be attacked at %m", origin.i, origin.j, attack.i, attack.j);
    w.attack_result = code;
    w.attack_point = attack;

    point defence = NO_POINT;
    const int defended = defend_string(origin.i, origin.j, &defence.i, &defence.j);
    if (defended != READ_FAIL) {
        trace("worm at %m can be defended at %m", origin.i, origin.j, defence.i, defence.j);
        w.defense_result = defended;
        w.defense_point = defence;
        return;
    }
    if (!on_board(attack.i, attack.j) || touches_worm(attack, origin) ||
        !push_move(attack.i, attack.j, colour, "make_worms"))
        return;
    const int after = attack_string(origin.i, origin.j);
    if (after != READ_SUCCESS) {
        w.defense_point = attack;
        w.defense_result = after == READ_FAIL ? READ_SUCCESS : swap_ko_code(after);
        trace("worm at %m can be defended at %m", origin.i, origin.j, attack.i, attack.j);
    }
    pop_move();
}

void read_tactics()
{
    for_each_point([&](point p) {
        if (!is_origin(p))
            return;
        if (colour_at(p) == EMPTY) {
            worm_at(p).color = find_border(p);
            worm_at(p).size = found_stones();
        } else {
            read_string_status(p);
        }
        spread_worm(p);
    });
}

// --- ko marks --------------------------------------------------------------------

// A one-point cavity of one colour next to exactly one lone stone in atari:
// the ko shape. Both one-point worms are marked.
void mark_kos()
{
    for_each_point([&](point p) {
        if (colour_at(p) != EMPTY || worm_at(p).size != 1 || worm_at(p).color == GRAY_CAVE)
            return;
        int count = 0;
        point stone = NO_POINT;
        for_each_neighbour(p, [&](point n) {
            if (worm_at(n).size == 1 && worm_at(n).liberty_count == 1) {
                count++;
                stone = n;
            }
        });
        if (count == 1) {
            worm_at(p).ko_mark = 1;
            worm_at(stone).ko_mark = 1;
        }
    });
}

// --- liberty rings -----------------------------------------------------------------

// One ring further out from the area marked in area (the string, its
// liberties and the earlier rings), flooding over that area and any stone of
// the colour: the empty points next to it that are not next to an opponent
// stone. A ko-marked point counts its neighbours but the flood stops there.
int next_ring(point origin, walk_marks &area, int colour)
{
    walk_marks visited(ring_visit_marks);
    int count = 0;
    flood(
        origin, visited, [&](point q) { return area.marked(q) || colour_at(q) == colour; },
        [&](point p) {
            for_each_neighbour(p, [&](point q) {
                if (!area.marked(q) && !visited.marked(q) && colour_at(q) == EMPTY &&
                    !touches_color(q, other_colour(colour))) {
                    count++;
                    area.mark(q);
                    visited.mark(q);
                }
            });
            return worm_at(p).ko_mark == 0;
        });
    return count;
}

// The second, third and fourth rings of liberties around the string.
void count_liberty_rings(point origin)
{
    const int colour = colour_at(origin);
    walk_marks area(ring_area_marks);
    walk_marks stones(ring_string_marks);
    flood(
        origin, stones, [&](point q) { return colour_at(q) == colour; },
        [&](point p) {
            area.mark(p);
            for_each_neighbour(p, [&](point q) {
                if (colour_at(q) == EMPTY)
                    area.mark(q);
            });
            return true;
        });
    worm_data &w = worm_at(origin);
    w.ring2_liberties = next_ring(origin, area, colour);
    w.ring3_liberties = next_ring(origin, area, colour);
    w.ring4_liberties = next_ring(origin, area, colour);
}

void find_liberty_rings()
{
    for_each_stone_worm([](point origin) {
        count_liberty_rings(origin);
        spread_worm(origin);
    });
}

// --- cutting stones ----------------------------------------------------------------

// A string between two opponent worms A and B (the first and the last other
// one met in row-major order) is a cutting stone, unless some point next to
// both lets them connect: an empty point where the string's owner cannot play
// safely, or an own stone of a string that is captured without defence.
// Points where he can play safely, or own stones of a string with both an
// attack and a defence, leave it a potential cutting stone.
int cutting_value(point origin)
{
    const worm_data &w = worm_at(origin);
    const int colour = w.color;
    point a = NO_POINT;
    point b = NO_POINT;
    for_each_point([&](point x) {
        if (colour_at(x) != other_colour(colour) || !touches_worm(x, origin))
            return;
        const point owner = worm_at(x).origin;
        if (a == NO_POINT)
            a = owner;
        else if (owner != a)
            b = owner;
    });
    if (b == NO_POINT)
        return NOT_CUTTING;

    int cut = CUTTING;
    for_each_point([&](point x) {
        if (!touches_worm(x, a) || !touches_worm(x, b))
            return;
        bool connects = false;
        bool contested = false;
        if (colour_at(x) == EMPTY) {
            const bool safe = safe_move(x.i, x.j, colour) != 0;
            connects = !safe;
            contested = safe;
        } else if (colour_at(x) == colour && attackable(w)) {
            connects = !defendable(w);
            contested = defendable(w);
        }
        if (connects)
            cut = NOT_CUTTING;
        else if (contested && cut > NOT_CUTTING)
            cut = POTENTIAL_CUTTING;
    });
    return cut;
}

void find_cutting_stones()
{
    for_each_stone_worm([](point origin) {
        worm_at(origin).cutstone = cutting_value(origin);
        spread_worm(origin);
    });
}

// --- lunches ---------------------------------------------------------------------

void find_lunches()
{
    for_each_stone_worm([](point origin) {
        point lunch = NO_POINT;
        worm_data &w = worm_at(origin);
        w.lunch = NO_POINT;
        if (capturable_neighbor(origin, &lunch) != 0) {
            const int result = worm_at(lunch).attack_result;
            if (result == READ_SUCCESS || result == READ_KO_FIRST) {
                trace("lunch found for %m at %m", origin.i, origin.j, lunch.i, lunch.j);
                w.lunch = lunch;
            }
        }
        spread_worm(origin);
    });
}

// --- value and genus ---------------------------------------------------------------

// The regions of the board outside the worm, less one.
int worm_genus(point origin)
{
    walk_marks outside(outside_marks);
    auto not_of_worm = [&](point q) { return worm_at(q).origin != origin; };
    int genus = -1;
    for_each_point([&](point x) {
        if (!not_of_worm(x) || outside.marked(x))
            return;
        flood(x, outside, not_of_worm, [](point) { return true; });
        genus++;
    });
    return genus;
}

int worm_value(const worm_data &w)
{
    const int bonus = w.cutstone == CUTTING ? 83 : w.cutstone == POTENTIAL_CUTTING ? 76 : 70;
    return 4 * w.size + bonus;
}

void set_values_and_genus()
{
    for_each_stone_worm([](point origin) {
        worm_data &w = worm_at(origin);
        w.value = worm_value(w);
        w.genus = worm_genus(origin);
        spread_worm(origin);
    });
}

// --- sharing attack and defence points ----------------------------------------------

// Whether the owner's move at the string's defence point still leaves no
// attack on it (false when the move is refused).
bool defence_holds(point origin, point defence, int owner)
{
    if (!push_move(defence.i, defence.j, owner, "make_worms"))
        return false;
    const int code = attack_string(origin.i, origin.j);
    pop_move();
    return code == READ_FAIL;
}

// Plays the point for mover (it is the attack or the defence point of the
// worm `from`) and, with the raised limits, lets it become the attack point
// of every enemy string it now kills and the defence point of every own
// string it now saves.
void share_point(point from, point p, int mover, walk_marks &changed)
{
    if (!push_move(p.i, p.j, mover, "make_worms"))
        return;
    trace("trying %m", p.i, p.j);
    {
        raised_depth_limits raised;
        for_each_stone_worm([&](point v) {
            if (v == from)
                return;
            worm_data &w = worm_at(v);
            if (w.color == other_colour(mover) && attackable(w) && defendable(w) &&
                defend_string(v.i, v.j) == READ_FAIL) {
                if (defence_holds(v, w.defense_point, w.color))
                    return;
                trace("moving point of attack of %m to %m", v.i, v.j, p.i, p.j);
                w.attack_point = p;
                changed.mark(v);
            } else if (w.color == mover && defendable(w) && attack_string(v.i, v.j) == READ_FAIL) {
                trace("moving point of defense of %m to %m", v.i, v.j, p.i, p.j);
                w.defense_point = p;
                changed.mark(v);
            }
        });
    }
    pop_move();
}

// Every attack and defence point is tried once, whichever worm names it.
void share_attack_and_defense_points()
{
    walk_marks tried(tried_marks);
    walk_marks changed(changed_marks);
    for_each_stone_worm([&](point origin) {
        const int colour = worm_at(origin).color;
        const point attack = worm_at(origin).attack_point;
        if (attackable(worm_at(origin)) && !tried.marked(attack)) {
            tried.mark(attack);
            share_point(origin, attack, other_colour(colour), changed);
        }
        const point defence = worm_at(origin).defense_point;
        if (defendable(worm_at(origin)) && !tried.marked(defence)) {
            tried.mark(defence);
            share_point(origin, defence, colour, changed);
        }
    });
    for_each_point([&](point p) {
        if (changed.marked(p))
            spread_worm(p);
    });
}

// --- defence by capturing a neighbour -----------------------------------------------

void defend_by_capture(point p, point q)
{
    if (colour_at(p) == EMPTY || colour_at(q) == EMPTY)
        return;
    if (worm_at(p).origin == worm_at(q).origin || !attackable(worm_at(p)) ||
        !attackable(worm_at(q)))
        return;
    if (!defendable(worm_at(p)) && does_defend(worm_at(q).attack_point, p) != 0)
        set_defense_point(p, worm_at(q).attack_point);
    if (!defendable(worm_at(q)) && does_defend(worm_at(p).attack_point, q) != 0)
        set_defense_point(q, worm_at(p).attack_point);
}

// Adjacent stones of different worms have opposite colours: a worm without a
// defence may be saved by capturing the neighbour that threatens it. First
// every vertical pair, then every horizontal one, each in row-major order.
void defend_by_capturing_neighbours()
{
    for (int i = 0; i + 1 < board_size; i++)
        for (int j = 0; j < board_size; j++)
            defend_by_capture({i, j}, {i + 1, j});
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j + 1 < board_size; j++)
            defend_by_capture({i, j}, {i, j + 1});
}

// --- find_border -------------------------------------------------------------------

struct border_walk {
    walk_marks visited;
    int bordercolor;
    int visited_count;
    int *edge_count;
};

bool on_edge(point p)
{
    return p.i == 0 || p.j == 0 || p.i == board_size - 1 || p.j == board_size - 1;
}

// Depth first, in the neighbour order: which stones count as border depends
// on the order in which the walk reaches them.
void border_recurse(point p, border_walk &walk)
{
    trace("+border_recurse %d, %d : *bc = %d", p.i, p.j, walk.bordercolor);
    walk.visited.mark(p);
    walk.visited_count++;
    if (walk.edge_count != nullptr && colour_at(p) == EMPTY && on_edge(p))
        ++*walk.edge_count;
    for_each_neighbour(p, [&](point q) {
        if (walk.visited.marked(q))
            return;
        const int colour = colour_at(q);
        if (colour != EMPTY && colour != colour_at(p)) {
            if (walk.bordercolor == 0)
                walk.bordercolor = colour;
            else if (walk.bordercolor != colour)
                walk.bordercolor = 3;
        } else {
            border_recurse(q, walk);
        }
    });
    trace("-border_recurse %d, %d : *bc = %d", p.i, p.j, walk.bordercolor);
}

} // namespace

int make_worms()
{
    position_guard guard("make_worms");
    for (auto &row : dragon)
        for (dragon_data &d : row)
            d.genus = 0;

    int black_reach[MAX_BOARD][MAX_BOARD];
    int white_reach[MAX_BOARD][MAX_BOARD];
    const bool any_stone = seed_distances(black_reach, white_reach);
    sweep_distances(black_reach, white_reach);

    build_identities();
    if (!any_stone)
        return 0;

    read_tactics();
    mark_kos();
    find_liberty_rings();
    // Cutting stones before lunches: the lunch query prefers to eat cutting
    // stones, and should see this position's values.
    find_cutting_stones();
    find_lunches();
    set_values_and_genus();
    small_semeai_pass();
    share_attack_and_defense_points();
    defend_by_capturing_neighbours();
    return 1;
}

int find_border(point p, int *edge_count)
{
    border_walk walk{walk_marks(border_marks), 0, 0, edge_count};
    if (edge_count != nullptr)
        *edge_count = 0;
    border_recurse(p, walk);
    note_found_stones(walk.visited_count);
    switch (walk.bordercolor) {
    case 3:
        return GRAY_CAVE;
    case BLACK:
        return BLACK_CAVE;
    case WHITE:
        return WHITE_CAVE;
    default:
        if (colours_played != 0)
            trace("find_border: bordercolor %d not recognized at %m. Is the board empty ?",
                  walk.bordercolor, p.i, p.j);
        return GRAY_CAVE;
    }
}

void spread_worm(point p)
{
    const worm_data record = worm_at(p);
    const int colour = colour_at(p);
    walk_marks seen(spread_marks);
    flood(
        p, seen, [&](point q) { return colour_at(q) == colour; },
        [&](point q) {
            worm_at(q) = record;
            return true;
        });
}

int stone_distance(int color, point p)
{
    if (color == BLACK)
        return black_distance[p.i][p.j];
    if (color == WHITE)
        return white_distance[p.i][p.j];
    return 0;
}

} // namespace stonewit
