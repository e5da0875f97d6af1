// The moyo estimate: the seed of the live stones, the area, moyo and territory
// maps grown from it, the areas and their counts, the weak-area check, and
// the queries on the results.
#include "analysis/moyo.h"

#include "analysis/dragon.h"
#include "board/trace.h"
#include "patterns/vocabulary.h"

#include <cstring>

namespace stonewit {

// Each estimate turns the board and the dragon safeties into a signed seed, then derives the maps
// in a chain: area from seed, moyo from area, territory from moyo, so the steps of estimate_moyo
// cannot be reordered. The weak-area check runs last and writes back into the dragon data. The
// queries read only what the last estimate left, or the zeros of reset_moyo. The seed and the
// counts also serve deltamoyo and area_test as the baseline for a hypothetical stone.
static_assert(sizeof(area_record) == 16 * sizeof(int), "the area record is 16 integers");

influence_map influence_seed;
influence_map areavalue;
influence_map moyovalue;
influence_map terrivalue;
area_number_map area_map;
area_list areas;
colour_counts moyo_count;
colour_counts area_count;

namespace {

constexpr int TERRITORY_EROSIONS = 11;
constexpr int WEAK_AREA_SPACES = 20;
constexpr int WEAK_AREA = 2;
constexpr int WEAK_DRAGONS_EXAMINED = 6;

colour_counts weak_areas;

bool holds_live_stone(int i, int j)
{
    return (board[i][j] == WHITE || board[i][j] == BLACK) && dragon[i][j].safety != DEAD;
}

// Stones of dead dragons stay at 0, just like empty points, so the opponent's influence can grow
// over them.
void build_seed()
{
    std::memset(influence_seed, 0, sizeof influence_seed);
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (holds_live_stone(i, j))
                influence_seed[i][j] = board[i][j] == BLACK ? LIVE_STONE_VALUE : -LIVE_STONE_VALUE;
}

char safety_letter(int safety) { return safety == ALIVE ? 'A' : safety == CRITICAL ? 'C' : 'U'; }

bool recorded(const area_record &area, point origin)
{
    for (point slot : area.weak_dragons)
        if (slot == origin)
            return true;
    return false;
}

// Takes the first free slot; when all are taken, the origin is dropped silently.
void record_weak_dragon(area_record &area, point origin)
{
    for (point &slot : area.weak_dragons)
        if (slot == NO_POINT) {
            slot = origin;
            return;
        }
}

// Brings every point's copy in line with the record at its origin. It reads an origin for each
// point, empty ones included, so all origins must lie on the board.
void copy_dragons_from_origins()
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const point origin = dragon[i][j].origin;
            dragon[i][j] = dragon[origin.i][origin.j];
        }
}

// A small area of one colour is weak: the dragons in it whose safety is
// UNKNOWN become CRITICAL (at most six dragons are looked at).
void check_weak_area(int k)
{
    area_record &area = areas.area[k];
    if ((area.area_color != WHITE && area.area_color != BLACK) || area.spaces > WEAK_AREA_SPACES)
        return;
    area.weakness = WEAK_AREA;
    trace("weak area %d  %m: color %c,  %d stone  %d spaces", k, area.area_origin.i,
          area.area_origin.j, area.area_color == WHITE ? 'W' : 'B', area.stones, area.spaces);
    // Counts distinct dragons, whatever their safety. There are five slots for six dragons: the
    // sixth goes unrecorded, but the scan ends with it, so its other stones are not taken for a
    // new dragon.
    int handled = 0;
    for (int i = 0; i < board_size && handled < WEAK_DRAGONS_EXAMINED; i++)
        for (int j = 0; j < board_size && handled < WEAK_DRAGONS_EXAMINED; j++) {
            if (area_map[i][j] != k || !holds_live_stone(i, j))
                continue;
            const point origin = dragon[i][j].origin;
            if (recorded(area, origin))
                continue;
            dragon_data &record = dragon[origin.i][origin.j];
            trace("drag %m  gen %d  weakness: %c", i, j, dragon[i][j].genus,
                  safety_letter(dragon[i][j].safety));
            if (record.safety == UNKNOWN) {
                // The change is made at the origin and must be copied out at once, because later
                // code may read the safety at any stone of the dragon.
                record.safety = CRITICAL;
                copy_dragons_from_origins();
                area.weakness++;
                trace("=> critical");
            }
            handled++;
            record_weak_dragon(area, origin);
        }
}

int sign_colour(int v) { return v > 0 ? BLACK : v < 0 ? WHITE : EMPTY; }

const area_record &area_of(point p) { return areas.area[area_map[p.i][p.j]]; }

} // namespace

void estimate_moyo(int colour)
{
    (void)colour;
    build_seed();

    std::memcpy(areavalue, influence_seed, sizeof areavalue);
    dilate_influence(areavalue, AREA_DILATIONS);
    build_areas(areavalue, area_map, areas);
    area_count = count_areas(areas);

    // The moyo map's dilations continue the area map's.
    std::memcpy(moyovalue, areavalue, sizeof moyovalue);
    dilate_influence(moyovalue, MOYO_DILATIONS - AREA_DILATIONS);
    erode_influence(moyovalue, MOYO_EROSIONS);
    moyo_count = count_influence(moyovalue);

    // Starts from the eroded moyo map, so territory has gone through 10 + 11 = 21 erosions in all.
    std::memcpy(terrivalue, moyovalue, sizeof terrivalue);
    erode_influence(terrivalue, TERRITORY_EROSIONS);

    weak_areas = colour_counts{};
    // Raising UNKNOWN to CRITICAL leaves the seed valid, since only DEAD stones are kept out of
    // it.
    for (int k = 1; k <= areas.count; k++)
        check_weak_area(k);
    // An area counts once however many dragons changed: two make its weakness 2 + 2 = 4, while a
    // small area with none stays at 2 and is left out. Neutral and merged areas keep 0, so the
    // colour is a valid index here.
    for (int k = 1; k <= areas.count; k++)
        if (areas.area[k].weakness > WEAK_AREA)
            weak_areas[areas.area[k].area_color]++;
}

void reset_moyo()
{
    std::memset(influence_seed, 0, sizeof influence_seed);
    std::memset(areavalue, 0, sizeof areavalue);
    std::memset(moyovalue, 0, sizeof moyovalue);
    std::memset(terrivalue, 0, sizeof terrivalue);
    std::memset(area_map, 0, sizeof area_map);
    std::memset(&areas, 0, sizeof areas);
    moyo_count = colour_counts{};
    area_count = colour_counts{};
    weak_areas = colour_counts{};
    // Cached answers are matched by move number alone, so without this a new position at the same
    // number would get the old ones.
    reset_moyo_caches();
}

int moyocolor(point p) { return sign_colour(moyovalue[p.i][p.j]); }

int terricolor(point p) { return sign_colour(terrivalue[p.i][p.j]); }

int areacolor(point p) { return area_of(p).area_color; }

int area_stones(point p) { return area_of(p).stones; }

int area_spaces(point p) { return area_of(p).spaces; }

int weak_area_count(int colour)
{
    return colour == WHITE || colour == BLACK ? weak_areas[colour] : 0;
}

namespace constraint {

// The qualified name is needed: a plain moyocolor would find this function first and recurse
// without end.
int moyocolor(point p) { return stonewit::moyocolor(p); }

int terricolor(point p) { return stonewit::terricolor(p); }

int areacolor(point p) { return stonewit::areacolor(p); }

} // namespace constraint

} // namespace stonewit
