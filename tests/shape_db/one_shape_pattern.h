// One pattern of the engine's shape database run alone through the Shape Seer
// on a position analysed as a move generation analyses it (worms, dragons,
// moyo), so that each test sees what that pattern proposes and nothing else.
#pragma once

#include "../analysis/analysed_position.h"
#include "analysis/moyo.h"
#include "generators/shape_seer.h"
#include "patterns/patterns.h"

#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace stonewit::testing {

// The record of the named pattern in shape_db, or null.
inline const pattern_rec *shape_pattern(const char *name)
{
    for (const pattern_rec *p = shape_db; p->elements != nullptr; p++)
        if (std::strcmp(p->name, name) == 0)
            return p;
    return nullptr;
}

// Analyses the diagram for colour and runs the Shape Seer over the named
// pattern alone: the move it offers, or NO_POINT.
inline point shape_move(const char *diagram, const char *name, int colour)
{
    setup_position(diagram);
    prepare_analysis();
    if (make_worms())
        analyse_dragons();
    estimate_moyo(colour);
    const pattern_rec *pattern = shape_pattern(name);
    if (pattern == nullptr) {
        ADD_FAILURE() << "no pattern " << name << " in shape_db";
        return NO_POINT;
    }
    const pattern_rec database[2] = {*pattern, {}};
    point move = NO_POINT;
    int best_value = -1, tie_count = 2;
    find_shape_move_in(database, move.i, move.j, best_value, tie_count, colour);
    return move;
}

// A position where a pattern, playing white, must offer one of the moves, or
// nothing when the case lists none (its diagram or its constraint refuses).
struct shape_case {
    const char *what;
    const char *pattern;
    const char *diagram;
    std::vector<point> moves;
};

inline void PrintTo(const shape_case &c, std::ostream *out) { *out << c.pattern << ": " << c.what; }

inline void expect_shape_case(const shape_case &c)
{
    const point move = shape_move(c.diagram, c.pattern, WHITE);
    if (c.moves.empty()) {
        EXPECT_EQ(move, NO_POINT);
        return;
    }
    bool expected = false;
    for (point m : c.moves)
        expected = expected || m == move;
    EXPECT_TRUE(expected) << "offered (" << move.i << ", " << move.j << ")";
}

} // namespace stonewit::testing
