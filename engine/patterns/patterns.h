// Pattern databases and the matcher. A pattern is a small diagram around an
// anchor stone: points that must be empty or hold own or opponent stones, a
// move point, and functions for what the diagram cannot say. The matcher
// reports every pattern, in every allowed rotation or reflection, that fits
// the board at one stone. The databases are constant tables that tools/patc
// compiles from the text sources in engine/patterns/db/.
#pragma once

#include "board/board.h"

#include <cstdint>
#include <cstdio>

namespace stonewit {

// What an element's point must hold, relative to the colour the matcher is
// called for (own).
constexpr int EL_EMPTY = 0;
constexpr int EL_OPP = 1;
constexpr int EL_OWN = 2;
constexpr int EL_OPP_OR_EMPTY = 3;
constexpr int EL_OWN_OR_EMPTY = 4;
constexpr int EL_MARK = 7; // empty or opponent; the connection scan acts on these points

// Per element code, the two bits the code tests in a window word and the
// value they must have (a point reads 0 empty, 1 own, 2 opponent, 3 off the
// board). Codes 5 and 6 are reserved and behave like 3 and 0.
constexpr std::uint32_t element_window_mask[8] = {3, 3, 3, 1, 2, 1, 3, 1};
constexpr std::uint32_t element_window_value[8] = {0, 2, 1, 0, 0, 0, 0, 0};

// Class bits.
constexpr int PAT_LEGAL_ONLY = 0x001;
constexpr int PAT_OWN_NOT_DEAD = 0x002;
constexpr int PAT_OWN_NOT_ALIVE = 0x004;
constexpr int PAT_OPP_NOT_DEAD = 0x008;
constexpr int PAT_OPP_NOT_ALIVE = 0x010;
constexpr int PAT_DEFEND = 0x020;
constexpr int PAT_CONNECT = 0x040;
constexpr int PAT_OPP_SAFE = 0x080;
constexpr int PAT_CUT = 0x100;
constexpr int PAT_ATTACK = 0x200;
constexpr int PAT_UNPRUNED = 0x400;
// A pattern with any of these bits is never skipped by the value pruning.
constexpr int PAT_NEVER_PRUNED = PAT_DEFEND | PAT_CONNECT | PAT_CUT | PAT_ATTACK | PAT_UNPRUNED;

// Sides of a pattern's box that lie on the edge of the board.
constexpr int EDGE_TOP = 1;
constexpr int EDGE_BOTTOM = 2;
constexpr int EDGE_RIGHT = 4;
constexpr int EDGE_LEFT = 8;

struct pattern_element {
    int row_off; // from the anchor, before transformation; positive is down
    int col_off; // positive is right
    int code;    // EL_...
};

struct pattern_rec;

// Helpers and constraint functions: (pattern, transformation index, move
// row, move column, own colour) -> integer.
using pattern_callback = int(const pattern_rec *pattern, int transformation, int move_i, int move_j,
                             int colour);

struct pattern_rec {
    const pattern_element *elements; // null in the record that ends a database
    int element_count;
    int transform_count; // how many of pattern_transforms, from the first, are tried
    const char *name;
    int box_top; // the box, in untransformed offsets from the anchor
    int box_left;
    int box_bottom;
    int box_right;
    int edge_flags;
    int move_di; // the move point's offset; connection patterns without one have (-1, -1)
    int move_dj;
    std::uint32_t window_mask[8]; // per transformation, over the anchor's window word
    std::uint32_t window_value[8];
    int base_value;
    int value_bound; // no placement of the pattern is worth more (pruning)
    int value_kind;  // 0 plain, 1 plus a power term, 2 plus a moyo term
    const int *value_params;
    int class_bits;
    int own_critical_bonus;
    int opp_critical_bonus;
    int moyo_bonus;
    int random_low;
    int random_high;
    pattern_callback *helper;
    pattern_callback *constraint;
    int anchor_code; // 0: the anchor is an own stone, 3: an opponent stone
};

// The eight transformations (a, b, c, d): an offset (x, y) becomes
// (a*x + b*y, c*x + d*y). Index 0 is the identity, 1 the quarter turn
// clockwise, 2 the half turn, 3 the quarter turn anticlockwise, 4 the mirror
// in the anti-diagonal, 5 rows mirrored, 6 the mirror in the main diagonal,
// 7 columns mirrored.
constexpr int pattern_transforms[8][4] = {
    {1, 0, 0, 1},   {0, 1, -1, 0}, {-1, 0, 0, -1}, {0, -1, 1, 0},
    {0, -1, -1, 0}, {-1, 0, 0, 1}, {0, 1, 1, 0},   {1, 0, 0, -1},
};

// The board point of the offset (x, y) around (base_i, base_j) under the
// transformation.
constexpr point transform_offset(int x, int y, int base_i, int base_j, int transformation)
{
    const int *t = pattern_transforms[transformation];
    return {t[0] * x + t[1] * y + base_i, t[2] * x + t[3] * y + base_j};
}

// Window words: per colour (index colour - 1) and point, the 4 x 4 window of
// rows i-1..i+2 and columns j-1..j+2 as that colour sees it, two bits a point
// (0 empty, 1 own, 2 opponent, 3 off the board). The point at (di, dj) from
// (i, j) takes the two bits from window_shift(di, dj) up.
extern std::uint32_t window_words[2][MAX_BOARD][MAX_BOARD];

constexpr int window_shift(int di, int dj) { return 8 * (2 - di) + 2 * (2 - dj); }
constexpr bool in_window(int di, int dj) { return di >= -1 && di <= 2 && dj >= -1 && dj <= 2; }

// Rebuilds the window words from the board. Called at the start of every
// move generation, before any matching; trial moves do not update them.
void prepare_pattern_matching();

// Called for every (pattern, transformation) that matches; the result is
// ignored.
using match_callback = int (*)(int anchor_i, int anchor_j, int colour, const pattern_rec *pattern,
                               int transformation);

// Reports through `report` every pattern of `database` (ended by a record
// with null elements) that fits at the stone (anchor_i, anchor_j) for
// `colour`, skipping patterns whose value_bound is below min_value unless
// their class is never pruned.
void match_patterns(int anchor_i, int anchor_j, match_callback report, int colour, int min_value,
                    const pattern_rec *database);

// What the compiler knew of a pattern beyond its record, for the listing:
// one entry per record, in database order.
struct pattern_point_name {
    char letter;
    int row_off; // from the anchor, untransformed
    int col_off;
};

struct pattern_note {
    const char *helper;               // the helper's name, or null
    const char *constraint;           // the constraint expression, or null
    const pattern_point_name *points; // the points the expression names
    int point_count;
    bool custom_order; // the source fixed the element order
    const char *idea;  // the Go idea, from the comment above the source, or null
};

extern const pattern_rec shape_db[];
extern const pattern_note shape_db_notes[];

// The connection database (db/connections.db): cutting patterns (PAT_CUT),
// whose move is a point where the opponent can separate our stones, and
// connecting patterns (PAT_CONNECT), which have no move point.
extern const pattern_rec connection_db[];
extern const pattern_note connection_db_notes[];

// The cutting scan: matches connection_db at every stone for the stone's
// colour and hands the cutting patterns to connection_pattern_found. Runs
// while the eye spaces are built, after their eye colours are known.
void find_cutting_points();

// The connecting scan: the same for the patterns that are not cutting ones.
// Runs right after the eye spaces are built, so that the cutting points are
// marked.
void find_connections();

// What a matched connection pattern does. A cutting pattern whose cut the
// opponent can play safely, which its helper accepts and which saves every
// attackable opponent string of the pattern marks the move as a cutting
// point of the own colour (and as marginal inside an own eye space), and
// stops the flood of own eye spaces at its EL_MARK points. A connecting
// pattern joins the dragons of its own stones that cannot be captured into
// the dragon of the first of them.
void connection_pattern_found(int anchor_i, int anchor_j, int colour, const pattern_rec *pattern,
                              int transformation);

// Writes every pattern of the database whose family (the leading capital
// letters of its name, compared without case) is `family`, or every pattern
// when `family` is null or empty: one block per pattern in the text format
// of the pattern sources, with the values the compiler derived in a comment.
// Returns the number of patterns written.
int list_patterns(std::FILE *out, const pattern_rec *database, const pattern_note *notes,
                  const char *family);

} // namespace stonewit
