// The Fuseki Player: first stones in empty corners, answers to a lone corner
// stone (enclosure or approach) and extensions along the sides. The 19 x 19
// opening follows per-corner records of the stones played; other sizes take
// whole empty corners by a short rule. Once the opening is judged over, the
// generator stays silent until the next game.
#include "generators/fuseki.h"

#include "analysis/moyo.h"
#include "board/game.h"
#include "board/random.h"
#include "board/trace.h"
#include "generators/generators.h"
#include "generators/move_reasons.h"
#include "generators/offer_move.h"

#include <cstddef>
#include <initializer_list>

namespace stonewit {

namespace {

// The stones of one corner region as the 19 x 19 opening last saw them.
struct corner_record {
    int stone_count;
    int colour_mask; // OR of the stones' colours: 3 when both play there
    int full;        // inner record only: five stones, never scanned again
    int first_code;  // corner code of the first stone in row-major order
};

// The corners as the 19 x 19 opening visits them: each shares a side with the
// next one.
constexpr int CORNER_CYCLE[4] = {CORNER_LOW_HIGH, CORNER_LOW_LOW, CORNER_HIGH_LOW,
                                 CORNER_HIGH_HIGH};
constexpr int ALL_CORNERS = CORNER_LOW_LOW | CORNER_LOW_HIGH | CORNER_HIGH_LOW | CORNER_HIGH_HIGH;
// The order in which the other board sizes look at their corners.
constexpr int SMALL_BOARD_CORNERS[4] = {CORNER_LOW_HIGH, CORNER_HIGH_LOW, CORNER_HIGH_HIGH,
                                        CORNER_LOW_LOW};

struct line_pair {
    int first;
    int second;
};

constexpr int CORNER_POINT_COUNT = 8;
constexpr line_pair corner_points[CORNER_POINT_COUNT] = {{3, 3}, {3, 4}, {4, 3}, {4, 4},
                                                         {5, 3}, {3, 5}, {5, 4}, {4, 5}};
constexpr int THREE_FOUR = 1; // indexes into corner_points
constexpr int FOUR_THREE = 2;
constexpr int FOUR_FOUR = 3;

using weight_table = int[CORNER_POINT_COUNT];
constexpr weight_table small_weights = {50, 18, 17, 15, 0, 0, 0, 0};
constexpr weight_table medium_weights = {30, 20, 20, 22, 2, 2, 2, 2};
constexpr weight_table large_weights = {15, 15, 15, 35, 5, 5, 5, 5};

int fuseki_ended = 0;
int corners_taken = 0;
int fuseki_first_call = 1;
int records_move_number = 0; // move number of the last reading of the corners
int records_reread = 0;      // the position changed otherwise than by moves played
corner_record outer_records[4];
corner_record inner_records[4];

// Records are kept by the corner bit's index.
int corner_slot(int corner)
{
    return corner == CORNER_LOW_LOW    ? 0
           : corner == CORNER_LOW_HIGH ? 1
           : corner == CORNER_HIGH_LOW ? 2
                                       : 3;
}

int cycle_position(int corner)
{
    int k = 0;
    while (CORNER_CYCLE[k] != corner)
        k++;
    return k;
}

int next_corner(int corner) { return CORNER_CYCLE[(cycle_position(corner) + 1) % 4]; }
int previous_corner(int corner) { return CORNER_CYCLE[(cycle_position(corner) + 3) % 4]; }

bool low_row(int corner) { return corner == CORNER_LOW_LOW || corner == CORNER_LOW_HIGH; }
bool low_column(int corner) { return corner == CORNER_LOW_LOW || corner == CORNER_HIGH_LOW; }

int weight_sum(const weight_table &weights)
{
    int sum = 0;
    for (int w : weights)
        sum += w;
    return sum;
}

// The first index at which the running sum of the weights passes draw.
int weighted_index(const weight_table &weights, int draw)
{
    int k = 0;
    for (; k < CORNER_POINT_COUNT - 1; k++) {
        draw -= weights[k];
        if (draw < 0)
            break;
    }
    return k;
}

// t = r x n / 32768 for a fresh random number r: 0 .. n - 1.
int draw(int n) { return engine_random() * n / (RANDOM_MAX + 1); }

// ---------------------------------------------------------------------------
// Boards other than 19 x 19

bool block_is_empty(int top, int bottom, int left, int right)
{
    for (int i = top; i <= bottom; i++)
        for (int j = left; j <= right; j++)
            if (board[i][j] != EMPTY)
                return false;
    return true;
}

// A point of corner_points drawn by the board size's weights, placed in the
// corner as corner 1's view mirrored.
point drawn_corner_point(int corner)
{
    const int n = board_size;
    const weight_table &weights = n <= 11   ? small_weights
                                  : n <= 15 ? medium_weights
                                            : large_weights;
    const line_pair lines =
        corner_points[weighted_index(weights, engine_random() % weight_sum(weights))];
    return point{low_row(corner) ? lines.first - 1 : n - lines.first,
                 low_column(corner) ? lines.second - 1 : n - lines.second};
}

// Adds the corners whose region holds a stone to corners_taken; the opening
// ends once all four are taken.
void note_taken_corners()
{
    const int n = board_size;
    const int w = n >= 18 ? 8 : n / 2;
    for (int corner : SMALL_BOARD_CORNERS) {
        const int top = low_row(corner) ? 0 : n - w;
        const int left = low_column(corner) ? 0 : n - w;
        if (!block_is_empty(top, top + w - 1, left, left + w - 1))
            corners_taken |= corner;
    }
    if (corners_taken == ALL_CORNERS)
        fuseki_ended = 1;
}

int whole_corner_move(int &i, int &j, int &best_value, int &tie_count)
{
    const int n = board_size;
    int result = 0;
    if (n <= 11) {
        const int h = n / 2;
        if (block_is_empty(h - 1, h + 1, h - 1, h + 1)) {
            say_why({.kind = reason_kind::centre_point});
            result |= offer_move(point{h, h}, 90, i, j, best_value, tie_count);
        }
    }
    note_taken_corners();
    say_why({.kind = reason_kind::empty_corner});
    for (int corner : SMALL_BOARD_CORNERS)
        if (!(corners_taken & corner) && best_value <= 85)
            result |= offer_move(drawn_corner_point(corner), 85, i, j, best_value, tie_count);
    return result;
}

// Boards below 9 x 9: the first legal point of the lower right quarter.
int quarter_point_move(int &i, int &j, int &best_value, int colour)
{
    const int n = board_size;
    best_value = 95;
    for (int bi = n / 2; bi < n; bi++) {
        for (int bj = n / 2; bj < n; bj++) {
            if (is_legal_move(bi, bj, colour)) {
                i = bi;
                j = bj;
                say_why({.kind = reason_kind::first_free_point});
                note_offer({bi, bj}, best_value, true);
                return 1;
            }
        }
    }
    i = -1;
    j = -1;
    best_value = -1;
    return 0;
}

// ---------------------------------------------------------------------------
// The 19 x 19 opening; values in tenths

constexpr int REGION_SIZE = 8;
constexpr int INNER_LINES = 6;
constexpr int FULL_INNER_COUNT = 5;

void count_stone(corner_record &record, int code, int colour)
{
    if (record.stone_count++ == 0)
        record.first_code = code;
    record.colour_mask |= colour;
}

// The records of the stones that corner's region holds now.
void read_corner(int corner, corner_record &outer, corner_record &inner)
{
    outer = corner_record{};
    inner = corner_record{};
    const int top = low_row(corner) ? 0 : board_size - REGION_SIZE;
    const int left = low_column(corner) ? 0 : board_size - REGION_SIZE;
    for (int i = top; i < top + REGION_SIZE; i++) {
        for (int j = left; j < left + REGION_SIZE; j++) {
            const int colour = board[i][j];
            if (colour == EMPTY)
                continue;
            const int code = corner_code(corner, point{i, j});
            count_stone(outer, code, colour);
            if (code / 100 <= INNER_LINES && code % 100 <= INNER_LINES)
                count_stone(inner, code, colour);
        }
    }
    inner.full = inner.stone_count >= FULL_INNER_COUNT;
}

// Rereads corner's region; returns 2 when its stone count grew by two since
// the last reading, 1 for any other change of the count, 0 for none.
int update_corner_records(int corner)
{
    const int slot = corner_slot(corner);
    if (inner_records[slot].full)
        return 0;
    corner_record outer;
    corner_record inner;
    read_corner(corner, outer, inner);
    int changes = 0;
    corner_record &stored_outer = outer_records[slot];
    if (outer.stone_count != stored_outer.stone_count) {
        changes = outer.stone_count == stored_outer.stone_count + 2 ? 2 : 1;
        stored_outer = outer;
    }
    if (inner.stone_count != inner_records[slot].stone_count)
        inner_records[slot] = inner;
    return changes;
}

int area_at(int corner, int code) { return areacolor(corner_code_point(corner, code)); }

int empty_corner_move(int &i, int &j, int &best_value, int &tie_count, int colour)
{
    const int opponent = other_colour(colour);
    int result = 0;
    for (int corner : CORNER_CYCLE) {
        if (outer_records[corner_slot(corner)].stone_count != 0)
            continue;
        const int value =
            fuseki_first_call && colour == BLACK && corner == CORNER_LOW_HIGH ? 879 : 870;
        say_why({.kind = reason_kind::empty_corner});
        if (!offer_move(NO_POINT, value, i, j, best_value, tie_count))
            continue;
        result = 1;
        weight_table weights;
        for (int k = 0; k < CORNER_POINT_COUNT; k++)
            weights[k] = large_weights[k];
        // The 3-4 and 4-3 points face the sides shared with the next and the
        // previous corner: an opponent's side there rules the point out, one's
        // own favours it and the 4-4 point.
        const int along_next = area_at(corner, 904);
        if (along_next == opponent) {
            weights[THREE_FOUR] = 0;
        } else if (along_next == colour) {
            weights[THREE_FOUR] += 10;
            weights[FOUR_FOUR] += 5;
        } else if (area_at(corner, 1404) == opponent) {
            weights[THREE_FOUR] -= 10;
        }
        const int along_previous = area_at(corner, 409);
        if (along_previous == opponent) {
            weights[FOUR_THREE] = 0;
        } else if (along_previous == colour) {
            weights[FOUR_THREE] += 10;
            weights[FOUR_FOUR] += 5;
        } else if (area_at(corner, 414) == opponent) {
            weights[FOUR_THREE] -= 10;
        }
        const int scaled = engine_random() * weight_sum(weights) / (RANDOM_MAX + 1);
        const line_pair lines = corner_points[weighted_index(weights, scaled)];
        const point move = corner_code_point(corner, lines.first * 100 + lines.second);
        i = move.i;
        j = move.j;
    }
    fuseki_first_call = 0;
    return result;
}

// An area colour as seen by the colour to move.
constexpr int OWN = 1;
constexpr int OPP = -1;
constexpr int NEUTRAL = 0;

int relation(int area_colour, int colour)
{
    return area_colour == colour ? OWN : area_colour == other_colour(colour) ? OPP : NEUTRAL;
}

int transposed_code(int code) { return code % 100 * 100 + code / 100; }

// A corner read from its own code frame, or transposed (first and second
// lines exchanged) so that a stone below the diagonal is read as one above it.
struct corner_frame {
    int corner;
    bool transposed;

    point at(int code) const
    {
        return corner_code_point(corner, transposed ? transposed_code(code) : code);
    }
    int area(int code, int colour) const { return relation(areacolor(at(code)), colour); }
    int stones(int code) const { return area_stones(at(code)); }
    int spaces(int code) const { return area_spaces(at(code)); }
};

struct answer {
    int code; // 0 for no move
    int value;
};

constexpr answer NO_ANSWER{0, 0};

int either(int first, int second, int t) { return t == 1 ? first : second; }

struct lone_stone {
    const corner_record *records;
    int corner;
    int colour;
    corner_frame frame;
    int code;

    int worth(int answer_code) const { return moyo_gain_both(frame.at(answer_code), colour); }
    int better_side() const { return worth(306) > worth(603) ? 306 : 603; }
    const corner_record &record_of(int corner_bit) const
    {
        return records[corner_slot(corner_bit)];
    }
};

// Enclosures and extensions from one's own lone stone.
answer own_stone_answer(const lone_stone &stone, int enclosure)
{
    const corner_frame &f = stone.frame;
    const int c = stone.colour;
    const int a409 = f.area(409, c);
    const int a904 = f.area(904, c);
    switch (stone.code) {
    case 303: {
        if (a409 == OWN || a904 == OWN) {
            int value = enclosure - 75;
            for (int neighbour : {previous_corner(stone.corner), next_corner(stone.corner)}) {
                const corner_record &r = stone.record_of(neighbour);
                if (r.colour_mask == other_colour(c) && r.stone_count >= 2)
                    value += 15;
            }
            const int move = a409 == OWN && a904 == OWN ? 404 : a409 == OWN ? 405 : 504;
            return answer{move, value};
        }
        if (a409 == OPP && a904 == OPP)
            return answer{stone.better_side(), enclosure - 35};
        if (a409 == OPP || a904 == OPP)
            return answer{stone.better_side(), enclosure - 75};
        return NO_ANSWER;
    }
    case 304:
        if (a409 == OWN) {
            if (a904 == OWN)
                return answer{504, enclosure + 10};
            if (a904 == OPP)
                return answer{503, enclosure};
            return answer{either(503, 504, draw(3)),
                          f.area(1404, c) == OWN ? enclosure + 5 : enclosure};
        }
        if (a409 == OPP) {
            if (a904 == OWN)
                return answer{503, enclosure};
            if (a904 == OPP)
                return answer{503, enclosure + 30};
            return answer{either(503, 504, draw(3)), enclosure + 8};
        }
        if (a904 == OWN)
            return answer{f.area(414, c) == OWN ? either(503, 504, draw(4)) : 503, enclosure + 10};
        if (a904 == OPP)
            return answer{503, enclosure + 12};
        return answer{either(503, 504, draw(3)), enclosure + 5};
    case 305:
        return answer{403, a409 == OWN || a904 == OWN ? enclosure : enclosure - 10};
    case 404:
        if (a409 == OPP && a904 == OPP)
            return answer{stone.better_side(), enclosure - 40};
        return NO_ANSWER;
    case 405:
        return answer{403, a409 == OWN || a904 == OWN ? enclosure + 4 : enclosure - 10};
    default:
        return NO_ANSWER;
    }
}

// The 4-4 stone's approaches and invasions, chosen by the sides around it.
answer approach_to_four_four(const lone_stone &stone, int approach)
{
    const corner_frame &f = stone.frame;
    const int c = stone.colour;
    const int a409 = f.area(409, c);
    const int a904 = f.area(904, c);
    if (a409 == NEUTRAL) {
        if (a904 == OWN)
            return answer{603, approach + 5};
        if (a904 == OPP)
            return answer{306, approach};
        const int a414 = f.area(414, c);
        const int a1404 = f.area(1404, c);
        if (a414 == OWN && a1404 == OPP)
            return answer{306, approach - 8};
        if (a414 == OPP && a1404 == OWN)
            return answer{603, approach - 8};
        if (draw(2) == 1)
            return answer{either(604, 603, draw(5)), approach - 20};
        return answer{either(406, 306, draw(5)), approach - 20};
    }
    if (a409 == OWN) {
        if (a904 != OWN)
            return answer{306, approach};
        if (f.stones(904) >= 3 && f.spaces(904) >= 16 && f.stones(409) >= 3 && f.spaces(409) >= 16)
            return answer{303, approach - 25};
        const int spaces409 = f.spaces(409);
        const int spaces904 = f.spaces(904);
        if (spaces409 != spaces904)
            return answer{spaces409 < spaces904 ? 306 : 603, approach - 30};
        return answer{either(306, 603, draw(2)), approach - 30};
    }
    if (a904 != OPP)
        return answer{603, approach};
    const int stones904 = f.stones(904);
    const int stones409 = f.stones(409);
    if (stones904 != stones409)
        return answer{stones904 < stones409 ? 306 : 603, approach - 12};
    return answer{either(306, 603, draw(2)), approach - 13};
}

// Approaches to, and invasions under, the opponent's lone stone.
answer opponent_stone_answer(const lone_stone &stone, int approach)
{
    const corner_frame &f = stone.frame;
    const int c = stone.colour;
    switch (stone.code) {
    case 303: {
        for (int other : CORNER_CYCLE)
            if (other != stone.corner && stone.record_of(other).stone_count < 2)
                return NO_ANSWER;
        const int own_sides = (f.area(409, c) == OWN) + (f.area(904, c) == OWN);
        return answer{404, own_sides == 2   ? approach - 5
                           : own_sides == 1 ? approach - 15
                                            : approach - 25};
    }
    case 304: {
        const int a409 = f.area(409, c);
        const int a904 = f.area(904, c);
        if (a409 == OWN && a904 == OWN)
            return answer{either(504, 503, draw(3)), approach + 11};
        if (a409 == OWN && a904 == OPP)
            return answer{either(503, 504, draw(3)), approach + 3};
        return answer{503, approach};
    }
    case 305:
        if (f.area(904, c) == OWN && f.area(1404, c) == OWN)
            return answer{504, approach};
        return answer{403, approach};
    case 404:
        return approach_to_four_four(stone, approach);
    case 405:
        return answer{either(303, 403, draw(5)), approach};
    default:
        if (f.area(404, c) == NEUTRAL)
            return answer{404, approach - 40};
        if (f.area(303, c) == NEUTRAL)
            return answer{303, approach - 45};
        if (f.area(403, c) != NEUTRAL && f.area(304, c) != NEUTRAL)
            return NO_ANSWER;
        return answer{303, approach - 48};
    }
}

// The answer to the single stone that records holds for corner; 0 for none.
int lone_stone_answer(const corner_record records[4], int corner, int colour, point &move)
{
    lone_stone stone{records, corner, colour, corner_frame{corner, false},
                     records[corner_slot(corner)].first_code};
    if (stone.code == 403 || stone.code == 503 || stone.code == 504) {
        stone.frame.transposed = true;
        stone.code = transposed_code(stone.code);
    }
    int own_only = 0;
    int opponent_only = 0;
    int rest = 0;
    for (int k = 0; k < 4; k++) {
        if (records[k].colour_mask == colour)
            own_only++;
        else if (records[k].colour_mask == other_colour(colour))
            opponent_only++;
        else
            rest++;
    }
    int enclosure = 840;
    int approach = 825 - 10 * weak_area_count(colour);
    if (own_only + rest < opponent_only)
        approach += 10;
    if (own_only == 0)
        approach += 10;
    if (own_only > opponent_only) {
        enclosure = 850;
        approach -= 10;
    }
    const answer a = records[corner_slot(corner)].colour_mask == colour
                         ? own_stone_answer(stone, enclosure)
                         : opponent_stone_answer(stone, approach);
    if (a.code == 0)
        return 0;
    move = stone.frame.at(a.code);
    return a.value;
}

// One side of the board as the extension searches read it: the candidate on
// the fourth line and on the third, the two points whose area colours decide,
// and the lines of the block that must be empty.
struct side {
    bool along_rows; // the side's points are (line, b); otherwise (b, line)
    int fourth_line;
    int third_line;
    int near_area_line;
    int far_area_line;
    int empty_from;
    int empty_to;

    point at(int line, int b) const { return along_rows ? point{line, b} : point{b, line}; }
    bool block_empty(int b) const
    {
        return along_rows ? block_is_empty(empty_from, empty_to, b - 2, b + 2)
                          : block_is_empty(b - 2, b + 2, empty_from, empty_to);
    }
};

constexpr side open_sides[4] = {
    {true, 3, 2, 2, 4, 2, 4},
    {true, 15, 16, 14, 16, 14, 16},
    {false, 3, 2, 2, 4, 2, 4},
    {false, 15, 16, 14, 16, 14, 16},
};
constexpr side own_sides[4] = {
    {true, 3, 2, 2, 4, 1, 4},
    {true, 15, 16, 14, 16, 13, 16},
    {false, 3, 2, 2, 4, 1, 4},
    {false, 15, 16, 14, 16, 13, 16},
};

constexpr int MIDDLE_POSITIONS[] = {7, 8, 9, 10, 11};
constexpr int OUTER_POSITIONS[] = {6, 5, 12, 13};

// Whether an extension searches open sides (both area colours neutral) or
// one's own (on the rows sides one, on the columns sides both colours own).
enum class side_kind { open, own };

bool side_qualifies(const side &s, int b, side_kind kind, int colour)
{
    const int near_colour = areacolor(s.at(s.near_area_line, b));
    const int far_colour = areacolor(s.at(s.far_area_line, b));
    bool areas_fit;
    if (kind == side_kind::open)
        areas_fit = near_colour == EMPTY && far_colour == EMPTY;
    else if (s.along_rows)
        areas_fit = near_colour == colour || far_colour == colour;
    else
        areas_fit = near_colour == colour && far_colour == colour;
    return areas_fit && s.block_empty(b);
}

// The candidate with the highest positive score over the positions and the
// four sides, the third-line point scoring its worth plus bonus; NO_POINT
// when none scores above 0.
template <std::size_t count>
point best_extension(const int (&positions)[count], side_kind kind, int bonus, int colour)
{
    const side(&sides)[4] = kind == side_kind::open ? open_sides : own_sides;
    int best = 0;
    point move = NO_POINT;
    for (int b : positions) {
        for (const side &s : sides) {
            if (!side_qualifies(s, b, kind, colour))
                continue;
            const point fourth = s.at(s.fourth_line, b);
            const point third = s.at(s.third_line, b);
            const int fourth_score = moyo_gain_both(fourth, colour);
            if (fourth_score > best) {
                best = fourth_score;
                move = fourth;
            }
            const int third_score = moyo_gain_both(third, colour) + bonus;
            if (third_score > best) {
                best = third_score;
                move = third;
            }
        }
    }
    return move;
}

template <std::size_t count>
int side_extension(int colour, const int (&positions)[count], int value, point &move)
{
    move = best_extension(positions, side_kind::open, 7, colour);
    return move == NO_POINT ? 0 : value;
}

int own_side_extension(int colour, point &move)
{
    move = best_extension(MIDDLE_POSITIONS, side_kind::own, 2, colour);
    if (move == NO_POINT)
        move = best_extension(OUTER_POSITIONS, side_kind::own, 2, colour);
    return move == NO_POINT ? 0 : 750;
}

int later_corner_move(int &i, int &j, int &best_value, int &tie_count, int colour)
{
    int contested = 0;
    for (const corner_record &r : inner_records)
        if (r.stone_count <= 3 && r.colour_mask == (WHITE | BLACK))
            contested++;
    const int penalty = 8 * contested;
    bool found = false;
    int result = 0;
    auto consider = [&](int value, point move, const move_reason &why) {
        if (value <= 0)
            return;
        found = true;
        say_why(why);
        result |= offer_move(move, value, i, j, best_value, tie_count);
    };
    // The lone stone of the corner, as a record read it.
    auto answered = [](const corner_record records[4], int corner) {
        return move_reason{.kind = reason_kind::corner_answer,
                           .target =
                               corner_code_point(corner, records[corner_slot(corner)].first_code)};
    };
    const move_reason extension{.kind = reason_kind::side_extension};
    point move = NO_POINT;
    for (int corner : CORNER_CYCLE) {
        if (outer_records[corner_slot(corner)].stone_count != 1)
            continue;
        const int v = lone_stone_answer(outer_records, corner, colour, move);
        consider(v - penalty, move, answered(outer_records, corner));
    }
    consider(side_extension(colour, MIDDLE_POSITIONS, 760, move) - penalty, move, extension);
    for (int corner : CORNER_CYCLE) {
        const int slot = corner_slot(corner);
        if (outer_records[slot].stone_count != 2 || inner_records[slot].stone_count != 1)
            continue;
        const int v = lone_stone_answer(inner_records, corner, colour, move);
        consider(v - penalty - 15, move, answered(inner_records, corner));
    }
    if (!found) {
        int v = side_extension(colour, OUTER_POSITIONS, 755, move) - penalty;
        if (v <= 0)
            v = own_side_extension(colour, move) - penalty;
        if (v <= 0)
            fuseki_ended = 1;
        else
            consider(v, move, extension);
    }
    return result;
}

int nineteen_opening(int &i, int &j, int &best_value, int &tie_count, int colour)
{
    // Between two calls of an alternating game two stones were played, and
    // the scan may stop once it has found both. After more moves than that
    // (moves given to the engine one by one) or after going back in the game,
    // every corner is read again, so that no record misses a stone.
    const int moves_since = move_number - records_move_number;
    const bool may_stop_early = !fuseki_first_call && moves_since >= 0 && moves_since <= 2;
    records_move_number = move_number;
    if (records_reread) {
        // Moves were taken back or stones set up: a record whose count is the
        // same may describe stones that are gone, and a corner left unread may
        // hold new ones.
        records_reread = 0;
        for (int corner : CORNER_CYCLE)
            read_corner(corner, outer_records[corner_slot(corner)],
                        inner_records[corner_slot(corner)]);
    } else {
        int changes = 0;
        for (int corner : CORNER_CYCLE) {
            changes += update_corner_records(corner);
            if (may_stop_early && changes >= 2)
                break;
        }
    }
    int result = empty_corner_move(i, j, best_value, tie_count, colour);
    if (!result)
        result = later_corner_move(i, j, best_value, tie_count, colour);
    if (result)
        best_value /= 10;
    return result;
}

} // namespace

int corner_code(int corner, point p)
{
    const int n = board_size;
    switch (corner) {
    case CORNER_LOW_LOW:
        return (p.i + 1) * 100 + p.j + 1;
    case CORNER_LOW_HIGH:
        return (n - p.j) * 100 + p.i + 1;
    case CORNER_HIGH_LOW:
        return (p.j + 1) * 100 + n - p.i;
    default:
        return (n - p.i) * 100 + n - p.j;
    }
}

point corner_code_point(int corner, int code)
{
    const int n = board_size;
    const int a = code / 100;
    const int b = code % 100;
    switch (corner) {
    case CORNER_LOW_LOW:
        return point{a - 1, b - 1};
    case CORNER_LOW_HIGH:
        return point{b - 1, n - a};
    case CORNER_HIGH_LOW:
        return point{n - b, a - 1};
    default:
        return point{n - a, n - b};
    }
}

void forget_fuseki_records() { records_reread = 1; }

void follow_replayed_position(int moves_replayed)
{
    fuseki_first_call = moves_replayed == 0;
    records_move_number = moves_replayed;
    if (board_size == 19) {
        for (int corner : CORNER_CYCLE) {
            const int slot = corner_slot(corner);
            if (!inner_records[slot].full)
                read_corner(corner, outer_records[slot], inner_records[slot]);
        }
    } else if (board_size >= 9) {
        note_taken_corners();
    }
}

void reset_fuseki()
{
    fuseki_ended = 0;
    corners_taken = 0;
    fuseki_first_call = 1;
    records_move_number = 0;
    records_reread = 0;
    for (int k = 0; k < 4; k++) {
        outer_records[k] = corner_record{};
        inner_records[k] = corner_record{};
    }
}

int find_fuseki_move(int &i, int &j, int &best_value, int &tie_count, int colour)
{
    if (fuseki_ended)
        return 0;
    const int n = board_size;
    if (n < 9)
        return quarter_point_move(i, j, best_value, colour);
    const int result = n == 19 ? nineteen_opening(i, j, best_value, tie_count, colour)
                               : whole_corner_move(i, j, best_value, tie_count);
    if (result) {
        if (n <= 9 && move_number > 1)
            best_value = 1;
        trace("fuseki found : %m with value %d\n", i, j, best_value);
    }
    if (fuseki_ended)
        trace("fuseki ended\n");
    return result;
}

} // namespace stonewit
