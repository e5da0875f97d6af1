// What a move does to the strings that worm analysis has read: does it attack
// or defend a worm, does it leave valuable worms safe, what is it worth to
// join or separate two dragons; and the two operations that change a worm's
// recorded attack and defence points. Every query takes back its trial moves
// before it returns. "None" for a point is a row of -1.
#pragma once

#include "board/board.h"

namespace stonewit {

// Records a (or none) as the attack point of the worm at w, with result 1 (0
// for none), and spreads the record. A worm that had no attack point also
// gets the saving move that defend_string finds as its defence point.
void set_attack_point(point w, point a);

// Records d (or none) as the defence point of the worm at w, with result 1
// (0 for none), and spreads the record. Removing the defence of a worm that
// had both points makes its whole dragon DEAD.
void set_defense_point(point w, point d);

// Non-zero (1 or 3) when the opponent of the stone at t attacks its worm by
// playing m; a worm without a recorded attack is attacked only by capturing
// it at once. 0 for an empty t.
int does_attack(point m, point t);

// Non-zero (1 or 3) when the owner of the stone at t saves its worm by
// playing m; 0 for a worm without an attack point or an empty t.
int does_defend(point m, point t);

// Plays the n moves, the first for colour and then alternating (a refused move
// is skipped, the colours still alternate), then answers whether the target is
// captured or capturable (attack non-zero) or safe (attack 0): 1 or 0.
int play_attack_defend_n(int colour, int attack, int n, const point moves[], point target);

// 1 when colour's move at m leaves the other colour no safe move at p.
int defend_against(point m, int colour, point p);

// The lunch query: an adjacent opponent worm that the worm at w can capture.
// 1 with its origin and the capturing move (each output only if given), or 0.
int capturable_neighbor(point w, point *lunch = nullptr, point *attack = nullptr);

// 0 when colour's move at p leaves one of its own worms worth more than the
// threshold capturable, or lets an opponent worm of that worth that had no
// defence be saved; else 1.
int check_move_safety(point p, int colour, int threshold);

// The value (never negative) of connecting or cutting the dragons at a and b
// with the move m; 0 for two points of one dragon.
int dragon_pair_value(point a, point b, point m);

// The cutting mark that the connection scan stored at p for the colour
// opposite to the given one.
int cut_mark(point p, int colour);

} // namespace stonewit
