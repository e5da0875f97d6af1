// Constraint expressions: the tests of the fixed vocabulary combined with
// and, or and not, over points named by letters (and * for the move point).
#pragma once

#include "source.h"

#include <map>
#include <string>
#include <vector>

namespace stonewit::patc {

struct vocabulary_entry;

// One argument of a test.
struct test_argument {
    char kind;               // 'p' point, 'c' colour, 'm' moves (a colour, then points)
    char point = 0;          // a letter, or '*'
    std::string colour;      // "own" or "opp"
    std::vector<char> moves; // for 'm'
};

struct expression {
    enum class kind { test, negation, conjunction, disjunction };
    kind type = kind::test;
    // A test: its word, its arguments and, for tests that are compared, the
    // comparison ("==", "!=", "<", "<=", ">", ">=") and what it is compared
    // with (a number, a status word or a colour word).
    const vocabulary_entry *entry = nullptr;
    std::vector<test_argument> arguments;
    std::string comparison;
    std::string compared_with;
    std::vector<expression> operands; // one for a negation, two or more otherwise
};

// Parses the expression. `letters` are the letters the lettered diagram
// shows; `has_move` says whether * may be used. Errors go to `errors`.
bool parse_expression(const std::string &file, const std::vector<source_line> &lines,
                      const std::string &letters, bool has_move, expression &out,
                      std::vector<diagnostic> &errors);

// The expression in the source syntax, with the fewest parentheses.
std::string expression_text(const expression &e);

// A text that is the same for expressions that differ only in the order of
// the operands of an and or an or, after renaming the points by `rename`.
std::string canonical_text(const expression &e, const std::map<char, char> &rename);

// The letters the expression names, each once, in the order first named.
std::string named_points(const expression &e);

// C++ that evaluates the expression: points are the variables point_<letter>
// and move, colours own and opp. A test named more than once is evaluated
// through the cached_test variable cache_<n>; `cached` lists those tests by
// their text (their index is n).
std::string expression_cpp(const expression &e, const std::vector<std::string> &cached);

// The texts of the tests named more than once, in the order first named.
std::vector<std::string> repeated_tests(const expression &e);

// Whether the expression uses the colour ("own" or "opp") or the move point.
bool uses_colour(const expression &e, const std::string &colour);
bool uses_move(const expression &e);

} // namespace stonewit::patc
