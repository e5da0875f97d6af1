// The analysis that the connection scans read, set up for a diagram: the
// worms, cleared eye records and one dragon per worm, as the dragon analysis
// has them when it starts the scans.
#pragma once

#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/worms.h"
#include "diagram.h"
#include "generators/genmove.h"
#include "patterns/patterns.h"

namespace stonewit::testing {

inline void analyse_for_connections(const char *diagram)
{
    setup_position(diagram);
    prepare_analysis();
    make_worms();
    prepare_pattern_matching();
    for (int i = 0; i < MAX_BOARD; i++)
        for (int j = 0; j < MAX_BOARD; j++) {
            clear_eye_record(black_eye[i][j]);
            clear_eye_record(white_eye[i][j]);
            dragon_data &d = dragon[i][j];
            d = dragon_data{};
            d.color = worm[i][j].color;
            d.origin = worm[i][j].origin;
            d.size = worm[i][j].size;
            d.status = d.safety = UNKNOWN;
        }
}

} // namespace stonewit::testing
