// The dragon table and the operations on dragon records: merging, the
// merges around a worm and around an eye space, classification, and the
// changes pattern helpers make to a dragon's eyes.
#include "analysis/dragon.h"

#include "analysis/worms.h"
#include "board/neighbours.h"
#include "board/trace.h"

#include <algorithm>

namespace stonewit {

// Keeps the table that groups worms into dragons, and changes it by relabelling: a merge adds one
// origin's totals to another's and rewrites the origin of each point that belonged to the first.
// The two amalgamate functions feed neighbouring stones to a merger, which calls merge_dragon for
// each new origin it meets. While merging goes on, only the record at a dragon's origin is up to
// date. classify_dragon and the add functions work on the record at the given point, so they need
// the copies in step with the origin.
static_assert(sizeof(dragon_data) == 22 * sizeof(int), "the dragon record is 22 integers");

dragon_data dragon[MAX_BOARD][MAX_BOARD];

namespace {

// Collects dragon origins into one: the first one met survives, every later
// different one is merged into it.
struct merger {
    point survivor = NO_POINT;
    void add(point p)
    {
        // The origin is looked up afresh for each point, so a stone of a dragon merged earlier
        // already shows the survivor and is not counted twice.
        const point origin = dragon[p.i][p.j].origin;
        if (survivor == NO_POINT)
            survivor = origin;
        else if (origin != survivor)
            merge_dragon(origin, survivor);
    }
};

// Applies change to every record of the dragon at p, classifies the dragon
// again and stores the status at each of its points.
template <class Change> int change_dragon(point p, Change change)
{
    const point origin = dragon[p.i][p.j].origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                change(dragon[i][j]);
    // Classification reads the record at p, so it must follow the change to the records.
    const int status = classify_dragon(p);
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                dragon[i][j].status = status;
    return status;
}

} // namespace

const char *status_name(int status)
{
    switch (status) {
    case DEAD:
        return "dead";
    case ALIVE:
        return "alive";
    case CRITICAL:
        return "critical";
    case UNKNOWN:
        return "unknown";
    default:
        return "?";
    }
}

void merge_dragon(point src, point dst)
{
    // Both points must be origins, and different ones: merging a dragon with itself would double
    // its size and genus.
    const dragon_data &from = dragon[src.i][src.j];
    dragon_data &to = dragon[dst.i][dst.j];
    trace("joining dragon at %m with escape route %d to dragon at %m with %d", src.i, src.j,
          from.escape_route, dst.i, dst.j, to.escape_route);
    to.size += from.size;
    to.genus += from.genus;
    to.escape_route = std::max(to.escape_route, from.escape_route);
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == src)
                dragon[i][j].origin = dst;
}

void amalgamate_around_worm(point w, int colour, point *origin)
{
    trace("amalgamate dragons around %m", w.i, w.j);
    const point worm_origin = worm[w.i][w.j].origin;
    merger merged;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (worm[i][j].origin == worm_origin)
                for_each_neighbour(point{i, j}, [&](point n) {
                    if (board[n.i][n.j] == colour)
                        merged.add(n);
                });
    // A single dragon around the worm gains the eye too, though nothing was merged. The gain is
    // written at the origin only.
    if (colour != EMPTY && merged.survivor != NO_POINT)
        dragon[merged.survivor.i][merged.survivor.j].genus++;
    if (origin)
        *origin = merged.survivor;
}

void amalgamate_around_eye(point origin, eye_table &table)
{
    const eye_data &space = table[origin.i][origin.j];
    // Leaving here keeps the owner of the space as it was.
    if (space.esize == 3 && space.msize >= 2)
        return;
    trace("amalgamate dragons around %m", origin.i, origin.j);
    const int colour = space.color == BLACK_CAVE ? BLACK : WHITE;
    merger merged;
    for_each_eye_point(origin, table, [&](point x) {
        const eye_data &eye = table[x.i][x.j];
        // Skips this point only; stones that touch the space just at such points are not joined
        // through it.
        if (eye.marginal || (eye.flood_flags & FLOOD_STOP))
            return;
        for_each_neighbour(x, [&](point n) {
            if (board[n.i][n.j] == colour)
                merged.add(n);
        });
    });
    // A second pass is needed because the survivor is known only after all points are visited. It
    // stays NO_POINT if no stone was found, and count_eyes then passes over the space.
    for_each_eye_point(origin, table, [&](point x) {
        eye_data &eye = table[x.i][x.j];
        if (eye.color == WHITE_CAVE || eye.color == BLACK_CAVE)
            eye.owner_dragon = merged.survivor;
    });
}

int classify_dragon(point p)
{
    const dragon_data &d = dragon[p.i][p.j];
    const worm_data &w = worm[p.i][p.j];
    // Counted in half eyes: one eye and one half eye give 3, two eyes give 4, which is enough to
    // live.
    const int eyes = d.half_eyes + 2 * d.genus;
    if (eyes > 3)
        return ALIVE;
    // Equal sizes mean that the dragon is a single worm, so the reading result for that worm
    // decides for the whole dragon.
    if (d.size == w.size && attackable(w) && !defendable(w) && eyes < 3)
        return DEAD;
    // The order matters: with 3 half eyes a lunch gives ALIVE here, before the escape route test
    // below could say CRITICAL.
    if (d.lunch.i >= 0) {
        const worm_data &lunch = worm[d.lunch.i][d.lunch.j];
        if (eyes < 3 && defendable(lunch) && d.escape_route < 5 && (eyes == 2 || lunch.size > 2))
            return CRITICAL;
        if (eyes == 3)
            return ALIVE;
        // Returns before the DEAD test below, so a lunch with this cutstone value spares a dragon
        // without an escape route.
        if (lunch.cutstone >= 2)
            return UNKNOWN;
    }
    // The defence point is looked up only for a worm that has a defence; if that point carries a
    // ko mark, the dragon is not called dead.
    if (eyes < 3 && d.escape_route == 0 &&
        (!defendable(w) || worm[w.defense_point.i][w.defense_point.j].ko_mark == 0))
        return DEAD;
    if (eyes == 3 && d.escape_route < 6)
        return CRITICAL;
    return UNKNOWN;
}

int add_dragon_half_eye(point key, point p)
{
    // Going from 2 to 3 half eyes with escape route 4 and no lunch gives CRITICAL; a further one
    // gives ALIVE. The key replaces the previous one.
    return change_dragon(p, [&](dragon_data &d) {
        d.half_eyes++;
        d.half_eye_point = key;
    });
}

int add_dragon_genus(point p, int delta)
{
    return change_dragon(p, [&](dragon_data &d) { d.genus += delta; });
}

} // namespace stonewit
