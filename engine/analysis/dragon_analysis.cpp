// analyse_dragons: the dragon table of the real position, built in a fixed
// sequence of passes after make_worms. Each pass reads what the earlier ones
// wrote; records are kept at dragon origins and copied to the other points by
// the last passes.
#include "analysis/dragon.h"

#include "analysis/eyes.h"
#include "analysis/worms.h"
#include "board/neighbours.h"
#include "board/trace.h"
#include "patterns/patterns.h"
#include "reading/reading.h"

namespace stonewit {
namespace {

template <class Visit> void for_each_point(Visit visit)
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            visit(point{i, j});
}

bool holds_stone(point p) { return board[p.i][p.j] == WHITE || board[p.i][p.j] == BLACK; }

// Calls visit with the origin of every worm of stones, in row-major order.
template <class Visit> void for_each_stone_worm(Visit visit)
{
    for_each_point([&](point p) {
        if (worm[p.i][p.j].origin == p && holds_stone(p))
            visit(p);
    });
}

dragon_data &dragon_at(point p) { return dragon[p.i][p.j]; }
dragon_data &origin_record(point p) { return dragon_at(dragon_at(p).origin); }

void initialise_from_worms()
{
    for_each_point([](point p) {
        const worm_data &w = worm[p.i][p.j];
        dragon_data &d = dragon_at(p);
        d.color = w.color;
        d.origin = w.origin;
        d.size = w.size;
        d.escape_route = w.ring4_liberties;
        d.value = 0;
        d.half_eyes = 0;
        d.semeai_mark = 0;
        d.lunch = NO_POINT;
        d.connect_partner = NO_POINT;
        d.connect_move = NO_POINT;
        // Fields that later steps set only for some dragons (or never) start
        // from a defined value rather than the previous position's.
        d.border_dragon = NO_POINT;
        d.half_eye_point = NO_POINT;
        d.status = UNKNOWN;
        d.safety = UNKNOWN;
        d.vitality = 0;
        half_eye_table[p.i][p.j] = half_eye_data{0, NO_POINT};
        if (w.origin == p)
            trace("Initialising dragon from worm at %m, size %d, escape_route=%d", p.i, p.j, d.size,
                  d.escape_route);
    });
}

// A string that encloses nothing, has no second-ring liberties and no lunch,
// and lies inside a cave of one colour touching fewer than three edge points,
// is inessential: the caves next to it become one dragon of that colour.
void find_inessential_stones()
{
    for_each_stone_worm([](point w) {
        worm_data &record = worm[w.i][w.j];
        if (record.genus != 0 || record.ring2_liberties != 0 || record.lunch.i >= 0)
            return;
        int edge_count = 0;
        const int border = find_border(w, &edge_count);
        if (border == GRAY_CAVE || edge_count >= 3)
            return;
        point cave = NO_POINT;
        amalgamate_around_worm(w, EMPTY, &cave);
        record.inessential = 1;
        spread_worm(w);
        if (cave.i >= 0)
            dragon_at(cave).color = border;
    });
}

// Merges the owners' dragons around each eye space, black's first. A ko point
// alone is no eye space to merge around.
void amalgamate_around_eyes()
{
    for (int colour : {BLACK, WHITE}) {
        eye_table &table = eye_table_of(colour);
        for_each_point([&](point p) {
            const eye_data &eye = table[p.i][p.j];
            if (eye.color == eye_colour_of(colour) && eye.origin == p &&
                (worm[p.i][p.j].ko_mark == 0 || eye.esize > 1))
                amalgamate_around_eye(p, table);
        });
    }
}

// Gives every dragon the best lunch of its worms: the larger cutstone, then
// the fewer liberties; the first found keeps ties.
void find_dragon_lunches()
{
    for_each_stone_worm([](point w) {
        const point lunch = worm[w.i][w.j].lunch;
        if (lunch.i < 0 || !defendable(worm[lunch.i][lunch.j]))
            return;
        const point origin = dragon_at(w).origin;
        dragon_data &d = dragon_at(origin);
        const worm_data &candidate = worm[lunch.i][lunch.j];
        if (d.lunch.i >= 0) {
            const worm_data &current = worm[d.lunch.i][d.lunch.j];
            if (candidate.cutstone < current.cutstone ||
                (candidate.cutstone == current.cutstone &&
                 candidate.liberty_count >= current.liberty_count))
                return;
        }
        d.lunch = lunch;
        trace("at %m setting %m.lunch to %m (cutstone=%d)", w.i, w.j, origin.i, origin.j, lunch.i,
              lunch.j, candidate.cutstone);
    });
}

// Points each eye space's owner at the dragon's current origin.
void update_eye_owners()
{
    for (int colour : {BLACK, WHITE}) {
        eye_table &table = eye_table_of(colour);
        for_each_point([&](point p) {
            point &owner = table[p.i][p.j].owner_dragon;
            if (owner.i >= 0)
                owner = dragon_at(owner).origin;
        });
    }
}

// Adds each eye space's sure eyes to its owner's genus and the rest to its
// half eyes, at the owners' origins; then copies the genus to every point.
void count_eyes()
{
    for (int colour : {BLACK, WHITE}) {
        const eye_table &table = eye_table_of(colour);
        for_each_point([&](point p) {
            const eye_data &eye = table[p.i][p.j];
            if (eye.color != eye_colour_of(colour) || eye.owner_dragon.i < 0 || eye.origin != p)
                return;
            trace("eye at %m found for dragon at %m--augmenting genus", p.i, p.j,
                  eye.owner_dragon.i, eye.owner_dragon.j);
            dragon_data &owner = dragon_at(eye.owner_dragon);
            owner.genus += eye.min_eyes;
            owner.half_eyes += eye.max_eyes - eye.min_eyes;
            if (eye.max_eyes > eye.min_eyes)
                owner.half_eye_point = eye.vital_point;
        });
    }
    for_each_point([](point p) { dragon_at(p).genus = origin_record(p).genus; });
}

void classify_dragons()
{
    for_each_point([](point p) {
        dragon_data &d = dragon_at(p);
        if (d.origin != p || !holds_stone(p))
            return;
        d.vitality = 6 * d.genus - 10 + d.escape_route + d.half_eyes;
        d.status = classify_dragon(p);
        d.safety = d.status;
    });
    for_each_point([](point p) { dragon_at(p) = origin_record(p); });
}

void add_worm_values()
{
    for_each_stone_worm([](point w) { origin_record(w).value += worm[w.i][w.j].value; });
    for_each_point([](point p) {
        if (holds_stone(p))
            dragon_at(p).value = origin_record(p).value;
    });
}

int worm_value(int size, int cutstone)
{
    return 4 * size + (cutstone >= 2 ? 83 : cutstone == 1 ? 76 : 70);
}

bool touches_worm(point p, point origin)
{
    bool found = false;
    for_each_neighbour(p, [&](point n) { found |= worm[n.i][n.j].origin == origin; });
    return found;
}

bool surely_attacked_and_defended(const worm_data &w)
{
    return w.attack_result == READ_SUCCESS && w.defense_result == READ_SUCCESS;
}

// The first stone, in row-major order, of an opponent worm next to w that
// can be captured and saved, and that w's capture makes safe; NO_POINT when
// there is none.
point saved_by_capture(point w)
{
    const worm_data &record = worm[w.i][w.j];
    const int opponent = other_colour(record.color);
    point saved = NO_POINT;
    for_each_point([&](point x) {
        const worm_data &candidate = worm[x.i][x.j];
        if (saved.i >= 0 || candidate.color != opponent ||
            !surely_attacked_and_defended(candidate) || !touches_worm(x, w))
            return;
        if (!push_move(record.attack_point.i, record.attack_point.j, opponent, ""))
            return;
        if (attack_string(x.i, x.j) == 0)
            saved = x;
        pop_move();
    });
    return saved;
}

} // namespace

void revalue_worms()
{
    for_each_stone_worm([](point w) {
        worm_data &record = worm[w.i][w.j];
        record.value = worm_value(record.size, record.cutstone);
        spread_worm(w);
    });
    for_each_stone_worm([](point w) {
        worm_data &record = worm[w.i][w.j];
        if (!surely_attacked_and_defended(record))
            return;
        const point x = saved_by_capture(w);
        if (x.i < 0)
            return;
        const worm_data &saved = worm[x.i][x.j];
        if (saved.cutstone >= 2)
            record.value += (4 * saved.size + 83) / 2;
        record.value += (4 * saved.size + (saved.cutstone >= 2 ? 76 : 70)) / 2;
        spread_worm(w);
    });
}

void analyse_dragons()
{
    initialise_from_worms();
    find_inessential_stones();
    build_eye_spaces();
    find_connections();
    amalgamate_around_eyes();
    find_dragon_lunches();
    update_eye_owners();
    find_half_eyes();
    evaluate_eye_spaces();
    count_eyes();
    classify_dragons();
    revalue_worms();
    add_worm_values();
}

} // namespace stonewit
