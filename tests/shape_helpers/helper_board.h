// A position for a shape helper: an ASCII diagram (see diagram.h) with the
// pattern's move marked '*', set up with the whole board turned by one of the
// eight transformations and analysed as move generation does (worms, dragons,
// moyo). The helper is asked in that same transformation, so every case can
// be checked in all eight placements: a wrong offset in a helper shows as a
// placement that answers differently.
#pragma once

#include "../analysis/analysed_position.h"
#include "analysis/moyo.h"
#include "patterns/helpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit::testing {

// The point of a board of size n turned by the transformation about its centre.
inline point turned_point(point p, int n, int transformation)
{
    const point doubled =
        transform_offset(2 * p.i - (n - 1), 2 * p.j - (n - 1), n - 1, n - 1, transformation);
    return {doubled.i / 2, doubled.j / 2};
}

// The value of the pattern that helpers are asked with unless a case says
// otherwise.
constexpr int TEST_PATTERN_VALUE = 50;

class helper_board {
public:
    // Sets up and analyses the diagram turned by the transformation.
    helper_board(const char *diagram, int transformation) : t(transformation)
    {
        std::vector<std::string> rows;
        std::string row;
        for (const char *c = diagram; *c != '\0'; c++) {
            if (*c == '\n') {
                if (!row.empty())
                    rows.push_back(row);
                row.clear();
            } else if (*c != ' ') {
                row += *c;
            }
        }
        if (!row.empty())
            rows.push_back(row);
        const int n = static_cast<int>(rows.size());
        std::string turned(static_cast<std::size_t>(n * (n + 1)), '\n');
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) {
                const point q = turned_point({i, j}, n, t);
                char c = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                if (c == '*') {
                    move = q;
                    c = '.';
                }
                turned[static_cast<std::size_t>(q.i * (n + 1) + q.j)] = c;
            }
        analyse_position(turned.c_str());
        estimate_moyo(WHITE);
    }

    // The board point at offset (r, c) from the move, as the helper finds it.
    point at(int r, int c) const { return transform_offset(r, c, move.i, move.j, t); }

    // The helper's weight of the move for colour, for a pattern worth
    // base_value; the helper must leave the position as it found it.
    int ask(pattern_callback *helper, int colour, int base_value = TEST_PATTERN_VALUE) const
    {
        pattern_rec pattern{};
        pattern.name = "test";
        pattern.base_value = base_value;
        const position_snapshot before = snapshot();
        const int weight = helper(&pattern, t, move.i, move.j, colour);
        EXPECT_EQ(snapshot(), before) << "the helper did not restore the position";
        return weight;
    }

    int t;
    point move = NO_POINT;
};

// One position, its move and the weight the helper must give in every
// placement.
struct helper_case {
    const char *what;
    pattern_callback *helper;
    const char *diagram;
    int colour;
    int weight;
};

inline void expect_weight_in_every_placement(const helper_case &c)
{
    for (int t = 0; t < 8; t++) {
        const helper_board b(c.diagram, t);
        ASSERT_NE(b.move, NO_POINT) << c.what << ": no move in the diagram";
        EXPECT_EQ(b.ask(c.helper, c.colour), c.weight) << c.what << ", transformation " << t;
    }
}

} // namespace stonewit::testing
