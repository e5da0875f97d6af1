// The tests that pattern constraints are made of. tools/patc turns each
// constraint expression into a function that finds its points around the move
// and combines these tests with &&, || and ! (left to right, stopping as soon
// as the answer is known); a test that an expression names twice is evaluated
// once, through cached_test. All tests leave the board as they found it.
//
// The tests of the board, the worm and dragon tables and the reading are
// defined in vocabulary.cpp, the eye tests by the eye module (eyes.cpp), the
// influence tests by the moyo estimate (moyo.cpp).
#pragma once

#include "analysis/dragon.h"
#include "board/board.h"

#include <initializer_list>

namespace stonewit::constraint {

// Liberties of the string at p.
int liberty_count(point p);
// Liberties that a stone of the colour at p would have (the string through p
// taken as that colour, before any capture).
int approxlib(point p, int colour);
// Status and safety of the dragon at p (DEAD, ALIVE, CRITICAL, UNKNOWN).
int status(point p);
int safety(point p);

// The worm records.
bool has_attack_point(point p);
bool has_defense_point(point p);
bool ko_mark(point p);
int ring2_liberties(point p);
bool no_attackable_neighbour(point p); // no string next to the string at p has an attack point

// Tactical reading. After the moves, played alternately from the colour, the
// target is capturable (attack 1) or safe (attack 0).
bool play_attack_defend_n(int colour, int attack, std::initializer_list<point> moves, point target);
bool defend_against(point move, int colour, point p);
bool does_attack(point move, point target);
bool does_defend(point move, point target);
bool safe_move(point p, int colour);
bool cut_mark(point p, int colour);

// Eye spaces.
bool in_eye_space(point p);
bool in_inner_eye_space(point p);
bool on_eye_margin(point p);

// Influence: the colour that dominates p, or EMPTY.
int moyocolor(point p);
int terricolor(point p);
int areacolor(point p);

// Remembers a test's answer for the rest of one evaluation of an expression.
class cached_test {
public:
    template <class Test> bool operator()(Test test)
    {
        if (answer_ < 0)
            answer_ = test() ? 1 : 0;
        return answer_ == 1;
    }

private:
    int answer_ = -1;
};

} // namespace stonewit::constraint
