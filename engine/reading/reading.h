// Tactical reading: whether a string can be captured or saved, and by which
// move. Every routine reads by playing trial moves on the move stack and takes
// each one back before it returns, so the position is unchanged afterwards.
//
// Result codes are always from the point of view of the side the routine works
// for. Move outputs may be null; they are written only with a non-zero code.
#pragma once

#include "board/board.h"

namespace stonewit {

constexpr int READ_FAIL = 0;
constexpr int READ_SUCCESS = 1;
constexpr int READ_KO_FIRST = 2;  // succeeds through a ko it takes first
constexpr int READ_KO_THREAT = 3; // succeeds only through a ko that needs a threat

// Turns an answer for one side into the answer for the other side's reading:
// taking a ko first for one side means needing a threat for the other.
constexpr int swap_ko_code(int code)
{
    return code == READ_KO_FIRST ? READ_KO_THREAT : code == READ_KO_THREAT ? READ_KO_FIRST : code;
}

// The two entry points; (i, j) is any stone of the string. Both answer 0 for
// an empty point or one off the board. defend_string answers 1 without a move
// for a string too strong to read (5 or more liberties, or 3 or 4 liberties
// deeper than depth_limit).
int attack_string(int i, int j, int *move_i = nullptr, int *move_j = nullptr);
int defend_string(int i, int j, int *move_i = nullptr, int *move_j = nullptr);

// Whether a move of colour at the empty point (i, j) would capture exactly one
// stone in a ko shape.
bool is_ko_capture(int i, int j, int colour);

// Whether (i, j) holds a stone with no neighbour of its own colour.
bool is_lone_stone(int i, int j);

// Defence of a string with exactly 1, 2, 3 or 4 liberties. defend1 ends the
// program (status 1) when its string does not have exactly one liberty.
// defend3 and defend4 answer 0 or 1 only.
int defend1(int i, int j, int *move_i = nullptr, int *move_j = nullptr);
int defend2(int i, int j, int *move_i = nullptr, int *move_j = nullptr);
int defend3(int i, int j, int *move_i = nullptr, int *move_j = nullptr);
int defend4(int i, int j, int *move_i = nullptr, int *move_j = nullptr);

// Saves the two-liberty string at (i, j) by a move next to its liberty (li, lj)
// when that liberty touches two of the string's stones and two empty points.
int special_rescue2(int i, int j, int li, int lj, int *move_i = nullptr, int *move_j = nullptr);

// Orders three points by the liberties a stone of colour would have there,
// most first; equal counts keep their order.
void sort_by_liberties(point &p1, point &p2, point &p3, int colour);

// Attack of a string with exactly 2, 3 or 4 liberties.
int attack2(int i, int j, int *move_i = nullptr, int *move_j = nullptr);
int attack3(int i, int j, int *move_i = nullptr, int *move_j = nullptr);
int attack4(int i, int j, int *move_i = nullptr, int *move_j = nullptr);

// Captures a two-liberty string whose liberties touch diagonally with a
// capping move; answers 0 or 1.
int find_cap2(int i, int j, int *move_i = nullptr, int *move_j = nullptr);

// The enemy strings touching a string, in the order a depth-first walk of
// the string first meets them. Each is named by the first of its stones the
// walk met, with its size and its exact liberty count. The capacity holds
// every possible list: stones of different enemy strings are never adjacent,
// so there are at most as many such strings as points on one colour of a
// checkerboard of the largest board.
constexpr int MAX_ADJACENT_STRINGS = (MAX_POINTS + 1) / 2;

struct adjacent_string_list {
    int count;
    int row[MAX_ADJACENT_STRINGS];
    int col[MAX_ADJACENT_STRINGS];
    int size[MAX_ADJACENT_STRINGS];
    int libs[MAX_ADJACENT_STRINGS];
};

// Fills the list for the string at (i, j); an empty point has no neighbours.
void adjacent_strings(int i, int j, adjacent_string_list &list);

// The entries of that list with at most max_libs liberties, in the same order
// and named by the same stones. A look along the string's ring first finds
// whether there are any, and which when there is one, so that most calls need
// no depth-first walk.
void adjacent_strings_with_few_liberties(int i, int j, int max_libs, adjacent_string_list &list);

// Defends the string at (i, j) by capturing an adjacent enemy string in atari;
// on success also names a stone of the captured string.
int break_chain(int i, int j, int *move_i = nullptr, int *move_j = nullptr,
                int *captured_i = nullptr, int *captured_j = nullptr);

// Defends the string at (i, j) by pressing an adjacent enemy string that has
// two liberties.
int break_chain2(int i, int j, int *move_i = nullptr, int *move_j = nullptr);

// For the attacker: rescues his string (ki, kj) in atari by capturing a
// defender string, when that leaves the target (ti, tj) capturable. 0 or 1.
int relative_break_chain(int ki, int kj, int *move_i, int *move_j, int ti, int tj);

// 1 when a move of colour at (i, j) is a snapback against the string then at
// (si, sj) (it is left with one liberty and more than one stone), or cannot
// be played; a ko capture is never a snapback.
int snapback(int si, int sj, int i, int j, int colour);

// 1 when colour may play at (i, j) and its stone cannot then be captured
// outright (a capture only through a ko still counts as safe). Answers at the
// real position are kept until the move number changes.
int safe_move(int i, int j, int colour);

// Empties the cache of safe_move (done at every new game).
void clear_safe_move_cache();

} // namespace stonewit
