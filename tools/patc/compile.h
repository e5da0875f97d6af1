// Compiling pattern sources into database records, with every check of the
// sources: names, anchor, move point, diagrams and edges, attributes,
// helpers and constraints. Computes the window masks, the number of
// transformations from the pattern's symmetry and the value bound, and sorts
// the records for the matcher.
#pragma once

#include "expression.h"
#include "patterns/patterns.h"
#include "source.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace stonewit::patc {

// The shape database: every pattern has a move point, values, no m points.
// The connection database: own anchors, no values, m points in cutting
// patterns, no move point in the connecting ones, and counts of
// transformations that its definition may fix.
enum class database_kind { shape, connection };

struct source_file {
    std::string name;
    std::string text;
};

struct compiled_pattern {
    std::string file;
    int line = 0;
    std::string name;
    std::string idea; // from the source's comment
    std::vector<pattern_element> elements;
    int transform_count = 0;
    int box_top = 0, box_left = 0, box_bottom = 0, box_right = 0;
    int edge_flags = 0;
    int move_di = -1, move_dj = -1;
    std::uint32_t window_mask[8] = {};
    std::uint32_t window_value[8] = {};
    int base_value = 0;
    int value_bound = 0;
    int value_kind = 0;
    std::vector<int> value_params;
    int class_bits = 0;
    int own_critical_bonus = 0, opp_critical_bonus = 0, moyo_bonus = 0;
    int random_low = 0, random_high = 0;
    std::string helper;
    bool has_constraint = false;
    expression constraint;
    std::vector<pattern_point_name> constraint_points; // from the anchor
    int anchor_code = 0;
    bool custom_order = false;
};

// Compiles the files into one database in matching order (descending
// value_bound, source order among equals). Every error found is appended to
// `errors`; the result is complete only when there is none.
std::vector<compiled_pattern> compile_database(const std::vector<source_file> &files,
                                               database_kind kind,
                                               const std::set<std::string> &helpers,
                                               std::vector<diagnostic> &errors);

// The helper names that a registry header declares, one a line as
// "pattern_callback name;".
std::set<std::string> read_helper_registry(const std::string &header_text);

} // namespace stonewit::patc
