// Eye spaces from ASCII diagrams, for one colour's table at a time. One row a
// line, top row first, blanks ignored; the board is square, as large as the
// longest side of the diagram (at least 3), and rows and columns the diagram
// leaves out count as '-'.
//   '.'  an empty eye point          '!'  an empty marginal eye point
//   'X'  an eye point holding a stone of the opponent (a dead stone)
//   '*'  the same, marginal          '#'  a live stone of the owner
//   '-'  nothing said: on a fresh board an empty point in no eye space
#pragma once

#include "analysis/eyes.h"
#include "diagram.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit::testing {

inline eye_table &table_of(int colour) { return colour == BLACK ? black_eye : white_eye; }
inline int eye_colour_of(int colour) { return colour == BLACK ? BLACK_CAVE : WHITE_CAVE; }

inline int diagram_size(const char *diagram)
{
    const std::vector<std::string> rows = diagram_rows(diagram);
    int size = std::max(3, static_cast<int>(rows.size()));
    for (const std::string &row : rows)
        size = std::max(size, static_cast<int>(row.size()));
    return size;
}

// An empty board of the size, both eye tables cleared, no half eyes.
inline void clear_eye_position(int size)
{
    setup_empty_board(size);
    for (eye_table *table : {&black_eye, &white_eye})
        for (auto &row : *table)
            for (eye_data &eye : row)
                clear_eye_record(eye);
    for (auto &row : half_eye_table)
        for (half_eye_data &entry : row)
            entry = half_eye_data{0, NO_POINT};
}

// Writes the diagram's stones on the board and its eye points into the
// colour's table (color and marginal), without flooding.
inline void mark_eye_points(const char *diagram, int colour)
{
    const std::vector<std::string> rows = diagram_rows(diagram);
    ASSERT_LE(static_cast<int>(rows.size()), board_size);
    for (int i = 0; i < static_cast<int>(rows.size()); i++) {
        ASSERT_LE(static_cast<int>(rows[i].size()), board_size) << "row " << i;
        for (int j = 0; j < static_cast<int>(rows[i].size()); j++) {
            const char c = rows[i][j];
            ASSERT_TRUE(std::strchr(".!X*#-", c) != nullptr) << "bad eye diagram character " << c;
            if (c == '-')
                continue;
            board[i][j] = static_cast<unsigned char>(c == '#'               ? colour
                                                     : c == 'X' || c == '*' ? other_colour(colour)
                                                                            : EMPTY);
            eye_data &eye = table_of(colour)[i][j];
            eye.color = c == '#' ? 0 : eye_colour_of(colour);
            eye.marginal = c == '!' || c == '*' ? 1 : 0;
        }
    }
}

// A fresh position holding the diagram's eye spaces for the colour, flooded
// and counted.
inline void setup_eye_spaces(const char *diagram, int colour = BLACK)
{
    clear_eye_position(diagram_size(diagram));
    mark_eye_points(diagram, colour);
    find_eye_spaces(table_of(colour), eye_colour_of(colour));
}

// Links p and k as a half eye with key point k does: each counts the other as
// a neighbour, and k's eye space, if another one, joins p's.
inline void link_half_eye(point p, point k, int colour = BLACK)
{
    eye_table &table = table_of(colour);
    half_eye_table[p.i][p.j] = half_eye_data{HALF_EYE, k};
    const point origin = table[p.i][p.j].origin;
    const point other = table[k.i][k.j].origin;
    if (other != origin) {
        table[origin.i][origin.j].esize += table[other.i][other.j].esize;
        table[origin.i][origin.j].msize += table[other.i][other.j].msize;
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++)
                if (table[i][j].origin == other)
                    table[i][j].origin = origin;
    }
    table[p.i][p.j].neighbor_count++;
    table[k.i][k.j].neighbor_count++;
    table[p.i][p.j].marginal_neighbor_count += table[k.i][k.j].marginal;
    table[k.i][k.j].marginal_neighbor_count += table[p.i][p.j].marginal;
    spread_eye(origin, table);
}

// The value of the eye space that holds (i, j).
inline eye_value evaluate_space_at(int i, int j, int colour = BLACK)
{
    return evaluate_eye_space(table_of(colour)[i][j].origin, table_of(colour));
}

} // namespace stonewit::testing
