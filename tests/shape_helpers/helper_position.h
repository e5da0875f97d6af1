// Positions for the shape helpers: a diagram drawn as the pattern sees it,
// with '*' for the move, set up turned by one of the eight transformations
// about the board's centre and analysed as move generation does. The helper
// then runs with that transformation, so it must find the same points in
// every placement; an offset taken in the wrong orientation shows as a
// different answer in some placement.
#pragma once

#include "../analysis/analysed_position.h"
#include "patterns/patterns.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace stonewit::testing {

struct helper_position {
    point move;
    int transformation;

    // The board point at offset (r, c) from the move, in the pattern's
    // orientation.
    point at(int r, int c) const { return transform_offset(r, c, move.i, move.j, transformation); }
};

// Sets the diagram up turned by the transformation (the board size must be
// odd) and analyses it.
inline helper_position analyse_turned(const char *diagram, int transformation)
{
    std::vector<std::string> rows;
    std::istringstream in(diagram);
    for (std::string line; std::getline(in, line);) {
        std::string row;
        for (char c : line)
            if (c != ' ')
                row += c;
        if (!row.empty())
            rows.push_back(row);
    }
    const int size = static_cast<int>(rows.size());
    EXPECT_EQ(size % 2, 1) << "the board size must be odd";
    const int h = size / 2;
    std::vector<std::string> turned(rows.size(), std::string(rows.size(), '.'));
    point move = NO_POINT;
    for (int i = 0; i < size; i++) {
        if (static_cast<int>(rows[i].size()) != size) {
            ADD_FAILURE() << "row " << i << " of the diagram";
            return {NO_POINT, transformation};
        }
        for (int j = 0; j < size; j++) {
            const point p = transform_offset(i - h, j - h, h, h, transformation);
            const char c = rows[i][j];
            if (c == '*')
                move = p;
            turned[p.i][p.j] = c == '*' ? '.' : c;
        }
    }
    std::string text;
    for (const std::string &row : turned)
        text += row + "\n";
    analyse_position(text.c_str());
    EXPECT_NE(move, NO_POINT) << "the diagram has no move";
    return {move, transformation};
}

// A pattern record of its own for the helper tests: a plain value.
inline pattern_rec valued_pattern(int base_value)
{
    pattern_rec p{};
    p.name = "helper-test";
    p.base_value = base_value;
    return p;
}

constexpr int PATTERN_VALUE = 50;

// The helper's answer for colour at the position, checked to leave the
// board as it found it.
inline int ask_helper(pattern_callback *helper, const helper_position &where, int colour,
                      int base_value = PATTERN_VALUE)
{
    const pattern_rec pattern = valued_pattern(base_value);
    return restoring(
        [&] { return helper(&pattern, where.transformation, where.move.i, where.move.j, colour); });
}

// One helper on one position: the weight it must give White's move in
// every placement.
struct weight_case {
    const char *what;
    pattern_callback *helper;
    const char *diagram;
    int weight;
};

inline void expect_weight_in_every_placement(const weight_case &c)
{
    for (int t = 0; t < 8; t++) {
        const helper_position where = analyse_turned(c.diagram, t);
        EXPECT_EQ(ask_helper(c.helper, where, WHITE), c.weight) << c.what << ", placement " << t;
    }
}

} // namespace stonewit::testing
