// Positions for the shape database's families in two steps, so that a test
// can change the game state between them: a board analysed as move generation
// does, then the Shape Seer run over one named pattern of shape_db, with the
// value it offered.
#pragma once

#include "one_shape_pattern.h"

#include <initializer_list>
#include <string>

namespace stonewit::testing {

// What one run of the Shape Seer over a single pattern gave the driver.
struct shape_offer {
    int result = 0;
    point move = NO_POINT;
    int value = -1;
};

inline shape_offer offer_of(const char *name, int colour)
{
    const pattern_rec *pattern = shape_pattern(name);
    if (pattern == nullptr) {
        ADD_FAILURE() << "no pattern " << name << " in shape_db";
        return {};
    }
    const pattern_rec database[2] = {*pattern, {}};
    shape_offer o;
    int tie_count = 2;
    o.result = find_shape_move_in(database, o.move.i, o.move.j, o.value, tie_count, colour);
    return o;
}

// Sets up and analyses the diagram (X black, O white), with the moyo
// estimate for the colour to move.
inline void analyse_for(const char *diagram, int colour)
{
    analyse_position(diagram);
    estimate_moyo(colour);
}

// A board of the size with black stones only, given as points.
inline std::string black_stones(int size, std::initializer_list<point> stones)
{
    std::string diagram;
    for (int i = 0; i < size; i++) {
        for (int j = 0; j < size; j++) {
            bool black = false;
            for (point p : stones)
                black = black || (p.i == i && p.j == j);
            diagram += black ? 'X' : '.';
        }
        diagram += '\n';
    }
    return diagram;
}

} // namespace stonewit::testing
