// The names of a shape family that must lie on the edge of the board: each
// name of its ranges is in shape_db, and its pattern has edge flags.
#pragma once

#include "one_shape_pattern.h"

#include <initializer_list>
#include <string>

namespace stonewit::testing {

// A range of pattern numbers, e.g. {101, 109} for F101 to F109.
struct name_range {
    int first, last;
};

inline void expect_edge_family(const char *family, std::initializer_list<name_range> ranges)
{
    for (const name_range r : ranges)
        for (int n = r.first; n <= r.last; n++) {
            const std::string name = family + std::to_string(n);
            const pattern_rec *p = shape_pattern(name.c_str());
            ASSERT_NE(p, nullptr) << name;
            EXPECT_NE(p->edge_flags, 0) << name;
        }
}

} // namespace stonewit::testing
