// The one global position: board, ko point, capture counters and position key,
// with the move stack on which all reading plays and takes back trial moves.
#pragma once

#include "board/position_key.h"

namespace stonewit {

constexpr int MAX_BOARD = 21;
constexpr int MAX_POINTS = MAX_BOARD * MAX_BOARD;
constexpr int MAX_STACK_DEPTH = 158;

// Colours, and the cave codes that empty regions carry instead.
constexpr int EMPTY = 0;
constexpr int WHITE = 1;
constexpr int BLACK = 2;
constexpr int GRAY_CAVE = 3;
constexpr int WHITE_CAVE = 4;
constexpr int BLACK_CAVE = 5;

constexpr int other_colour(int colour) { return 3 - colour; }

// A board point; row -1 means none.
struct point {
    int i;
    int j;
    friend bool operator==(const point &, const point &) = default;
};
constexpr point NO_POINT{-1, -1};

// A mark array for walks over the board: a cell is marked when it holds the
// current generation, so a new walk needs no clearing until the byte wraps.
struct mark_array {
    unsigned char cell[MAX_BOARD][MAX_BOARD];
    unsigned char generation;
};

// Advances a mark array to a fresh generation (zeroing it when the byte wraps)
// and returns that generation.
int next_generation(mark_array &marks);

extern unsigned char board[MAX_BOARD][MAX_BOARD];
extern int board_size;
extern point ko_point;
extern int captured_black;
extern int captured_white;
extern position_key board_key;

extern int stack_depth;
extern int node_count;
extern int colours_played;

// What the last string walk (walk_string or approxlib) found: its liberties,
// in the order the walk meets them, and the stones it went through (all of
// them, unless the limit stopped it first).
extern int found_lib_count;
// The n-th liberty found (n < found_lib_count). approxlib lists the liberties
// only when they are asked for, so ask before the position changes; so too
// for the stones of a walk its limit stopped.
point found_liberty(int n);
int found_stones();
// Leaves the number of points another walk over the board visited where
// found_stones answers it.
void note_found_stones(int count);

extern mark_array liberty_marks;

inline bool on_board(int i, int j) { return i >= 0 && j >= 0 && i < board_size && j < board_size; }
inline bool is_pass(int i, int j) { return i == board_size && j == board_size; }

void clear_board();
int place_stone(int i, int j, int colour);
bool is_legal_move(int i, int j, int colour);
bool push_move(int i, int j, int colour, const char *label, int ti = -1, int tj = -1);
bool push_ko_move(int i, int j, int colour, const char *label);
void pop_move();
// Takes the string through the stone (i, j) off the board, counting its
// stones as captured and keeping the position key in step; a trial move
// taken back puts them back. Returns the number of stones.
int take_off_string(int i, int j);
int approxlib(int i, int j, int colour, int limit);
int walk_string(int i, int j, int colour, mark_array &marks, int limit, int generation);

} // namespace stonewit
