// Positions from ASCII diagrams (X black, O white) analysed as move
// generation does: worms first, then dragons with their eye spaces; and maps
// of what the analysis found, one character a point.
#pragma once

#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/worms.h"
#include "diagram.h"
#include "generators/genmove.h"

#include <string>

namespace stonewit::testing {

inline void analyse_position(const char *diagram)
{
    setup_position(diagram);
    prepare_analysis();
    make_worms();
    analyse_dragons();
}

// Only as far as the eye spaces: worms, then build_eye_spaces.
inline void build_position_eye_spaces(const char *diagram)
{
    setup_position(diagram);
    prepare_analysis();
    make_worms();
    build_eye_spaces();
}

// One character a point from the function, rows ending in '\n'.
template <class Show> std::string point_map(Show show)
{
    std::string map;
    for (int i = 0; i < board_size; i++) {
        for (int j = 0; j < board_size; j++)
            map += show(point{i, j});
        map += '\n';
    }
    return map;
}

// The colour's eye table: 'e' a point of an eye space, '!' a marginal one,
// 'g' GRAY_CAVE, '-' no part.
inline std::string eye_colour_map(int colour)
{
    const eye_table &table = eye_table_of(colour);
    return point_map([&](point p) {
        const eye_data &eye = table[p.i][p.j];
        return eye.color == eye_colour_of(colour) ? (eye.marginal ? '!' : 'e')
               : eye.color == GRAY_CAVE           ? 'g'
                                                  : '-';
    });
}

} // namespace stonewit::testing
