/*
 * Turns constraint text into a tree of tests joined by and, or and not, and writes such a tree
 * back as source text, as a text that ignores operand order, and as C++. The parser first cuts the
 * lines into tokens, then descends from or through and and not to a single test, which it checks
 * against the vocabulary table. The writing functions rely on those checks and follow the table
 * entry each test points at. A test is identified by its text: repeated_tests collects such texts,
 * and expression_cpp looks them up to choose a cache variable.
 */
#include "expression.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace stonewit::patc {

// What may follow a test. With `no` a comparison is an error; with the other three it is required,
// and status and colour take only == and !=.
enum class compared { no, number, status, colour };

// A test of the vocabulary: its word, its arguments ('p' a point, 'c' a
// colour, 'm' a colour followed by the moves) and how it is compared.
struct vocabulary_entry {
    // Both the parser and call_cpp are driven by this string, one character for each argument in
    // order.
    const char *word;
    const char *arguments;
    compared comparison;
    int low = 0, high = 0; // the constants a number comparison may use
    const char *function;  // in stonewit::constraint
    int attack_flag = -1;  // play_attack_defend_n's flag
};

namespace {

// A test whose arguments are made of p, c and m needs only a row here. Two words may share a
// function: capturable_after and safe_after both call play_attack_defend_n and differ in the flag,
// 1 or 0. A row with an m argument must give the flag, or call_cpp writes the default -1 into the
// call.
const vocabulary_entry vocabulary[] = {
    {"liberty_count", "p", compared::number, 1, 5, "liberty_count"},
    {"ring2_liberties", "p", compared::number, 0, 441, "ring2_liberties"},
    {"approxlib", "pc", compared::number, 0, 441, "approxlib"},
    {"has_attack_point", "p", compared::no, 0, 0, "has_attack_point"},
    {"has_defense_point", "p", compared::no, 0, 0, "has_defense_point"},
    {"ko_mark", "p", compared::no, 0, 0, "ko_mark"},
    {"no_attackable_neighbour", "p", compared::no, 0, 0, "no_attackable_neighbour"},
    {"capturable_after", "mp", compared::no, 0, 0, "play_attack_defend_n", 1},
    {"safe_after", "mp", compared::no, 0, 0, "play_attack_defend_n", 0},
    {"defend_against", "pcp", compared::no, 0, 0, "defend_against"},
    {"does_attack", "pp", compared::no, 0, 0, "does_attack"},
    {"does_defend", "pp", compared::no, 0, 0, "does_defend"},
    {"safe_move", "pc", compared::no, 0, 0, "safe_move"},
    {"cut_mark", "pc", compared::no, 0, 0, "cut_mark"},
    {"in_eye_space", "p", compared::no, 0, 0, "in_eye_space"},
    {"in_inner_eye_space", "p", compared::no, 0, 0, "in_inner_eye_space"},
    {"on_eye_margin", "p", compared::no, 0, 0, "on_eye_margin"},
    {"status", "p", compared::status, 0, 0, "status"},
    {"safety", "p", compared::status, 0, 0, "safety"},
    {"moyocolor", "p", compared::colour, 0, 0, "moyocolor"},
    {"terricolor", "p", compared::colour, 0, 0, "terricolor"},
    {"areacolor", "p", compared::colour, 0, 0, "areacolor"},
};

// The error message in parse_argument spells this number out, so the two have to change together.
constexpr int MAX_MOVES = 8;

// Matched by index with status_codes: call_cpp replaces word k by code k, so both arrays must keep
// the same order and length.
const char *const status_words[] = {"dead", "alive", "critical", "unknown"};
const char *const status_codes[] = {"DEAD", "ALIVE", "CRITICAL", "UNKNOWN"};

// One piece of the constraint with the line it stands on, which error messages use. The end token
// has an empty text.
struct token {
    enum class type { word, number, symbol, end };
    type kind;
    std::string text;
    int line;
};

// A recursive descent parser, made for one constraint. The parse functions return false once an
// error is recorded, and their callers pass that up at once, so `out` is only complete when parse
// returns true.
class parser {
public:
    // Keeps references to file, letters and errors, which must outlive the parser. All tokens are
    // made here and the vector does not change later, so references returned by peek and next stay
    // valid.
    parser(const std::string &file, const std::vector<source_line> &lines,
           const std::string &letters, bool has_move, std::vector<diagnostic> &errors)
        : file_(file), letters_(letters), has_move_(has_move), errors_(errors)
    {
        for (const source_line &l : lines)
            split(l);
        // The end token lets peek work even for an empty constraint. It carries the last line's
        // number, so an error about a constraint that ends too early points there.
        tokens_.push_back({token::type::end, "", lines.empty() ? 0 : lines.back().line});
    }

    bool parse(expression &out)
    {
        if (!parse_or(out))
            return false;
        // A full expression may be followed by leftovers, such as a stray ) or a second test with
        // no and or or before it.
        if (peek().kind != token::type::end)
            return fail("unexpected '" + peek().text + "' in the constraint");
        return true;
    }

private:
    // Reports at the line of the token the parser stands on, so callers must not step past the
    // offending token first. One parser adds at most one error. The false it returns lets callers
    // write `return fail(...)`.
    bool fail(const std::string &message)
    {
        if (!failed_)
            errors_.push_back({file_, peek().line, message});
        failed_ = true;
        return false;
    }

    // Blanks only separate tokens, and a token never runs over a line end, while an expression may
    // continue over several lines.
    void split(const source_line &l)
    {
        const std::string &s = l.text;
        for (std::size_t k = 0; k < s.size();) {
            const char c = s[k];
            if (c == ' ' || c == '\t') {
                k++;
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                std::size_t end = k;
                while (end < s.size() &&
                       (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_'))
                    end++;
                tokens_.push_back({token::type::word, s.substr(k, end - k), l.line});
                k = end;
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                std::size_t end = k;
                while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end])))
                    end++;
                tokens_.push_back({token::type::number, s.substr(k, end - k), l.line});
                k = end;
            } else {
                // The two-character symbols are tried first, so "<=3" gives "<=" and "3" rather
                // than "<", "=" and "3". Any other character becomes a symbol of its own; one the
                // grammar has no use for is rejected later, where it is met.
                const std::string two = s.substr(k, 2);
                const bool pair = two == "==" || two == "!=" || two == "<=" || two == ">=";
                const std::string symbol = pair ? two : std::string(1, c);
                tokens_.push_back({token::type::symbol, symbol, l.line});
                k += symbol.size();
            }
        }
    }

    const token &peek() const { return tokens_[position_]; }
    // Returns the current token and steps on, but stays on the end token, so position_ always
    // names a token.
    const token &next()
    {
        return tokens_[position_ < tokens_.size() - 1 ? position_++ : position_];
    }
    // Compares the text alone: and, or, not, own and opp are ordinary word tokens that get their
    // meaning from the rule that asks for them.
    bool at(const std::string &text) const
    {
        return peek().kind != token::type::end && peek().text == text;
    }
    bool expect(const std::string &text, const std::string &what)
    {
        if (!at(text))
            return fail("expected " + what + " in the constraint");
        next();
        return true;
    }

    // The loosest level. `ko_mark(a) or ko_mark(b) and not ko_mark(c)` becomes an or of two
    // operands, the second being an and, because parse_and consumes everything up to the next or.
    bool parse_or(expression &out)
    {
        expression first;
        if (!parse_and(first))
            return false;
        if (!at("or")) {
            // A lone operand is passed up without a node around it, so a disjunction has at least
            // two operands. parse_and does the same for conjunctions.
            out = std::move(first);
            return true;
        }
        out = expression{};
        out.type = expression::kind::disjunction;
        out.operands.push_back(std::move(first));
        while (at("or")) {
            next();
            expression operand;
            if (!parse_and(operand))
                return false;
            out.operands.push_back(std::move(operand));
        }
        return true;
    }

    bool parse_and(expression &out)
    {
        expression first;
        if (!parse_unary(first))
            return false;
        if (!at("and")) {
            out = std::move(first);
            return true;
        }
        out = expression{};
        out.type = expression::kind::conjunction;
        out.operands.push_back(std::move(first));
        while (at("and")) {
            next();
            expression operand;
            if (!parse_unary(operand))
                return false;
            out.operands.push_back(std::move(operand));
        }
        return true;
    }

    // A not takes just the next unary: `not ko_mark(a) and ko_mark(b)` negates the first test
    // alone. Repeated nots nest, one node for each.
    bool parse_unary(expression &out)
    {
        if (at("not")) {
            next();
            out = expression{};
            out.type = expression::kind::negation;
            out.operands.emplace_back();
            return parse_unary(out.operands.back());
        }
        if (at("(")) {
            next();
            // Parentheses leave no node of their own; the shape of the tree holds the grouping,
            // and expression_text puts them back where needed.
            return parse_or(out) && expect(")", "')'");
        }
        return parse_test(out);
    }

    // Looks the word up, then reads the arguments its entry asks for, with commas between them.
    // For capturable_after, "mp" means a colour and its moves, a comma, then one point.
    bool parse_test(expression &out)
    {
        if (peek().kind != token::type::word)
            return fail(peek().kind == token::type::end
                            ? "the constraint ends too early"
                            : "expected a test in the constraint, found '" + peek().text + "'");
        const std::string word = next().text;
        const vocabulary_entry *entry = nullptr;
        for (const vocabulary_entry &v : vocabulary)
            if (word == v.word)
                entry = &v;
        if (entry == nullptr) {
            // Steps back onto the word so that the error gets its line and not that of the token
            // after it, which may be on a later line.
            position_--;
            return fail("unknown test '" + word + "'");
        }
        out = expression{};
        out.entry = entry;
        if (!expect("(", "'(' after " + word))
            return false;
        for (const char *kind = entry->arguments; *kind != '\0'; kind++) {
            // The pointer comparison is true from the second argument on, so no comma is expected
            // before the first.
            if (kind != entry->arguments && !expect(",", "',' between the arguments of " + word))
                return false;
            test_argument argument{*kind};
            if (!parse_argument(argument))
                return false;
            out.arguments.push_back(std::move(argument));
        }
        if (!expect(")", "')' after the arguments of " + word))
            return false;
        return parse_comparison(out, word);
    }

    // Fills only the fields that belong to the kind: the colour for c, the point for p, and the
    // colour and moves for m. The others keep their empty defaults, which uses_colour and
    // uses_move rely on.
    bool parse_argument(test_argument &argument)
    {
        if (argument.kind == 'c')
            return parse_colour(argument.colour);
        if (argument.kind == 'p')
            return parse_point(argument.point);
        if (!parse_colour(argument.colour))
            return false;
        // Moves are separated by blanks, not commas, since a comma starts the next argument:
        // `capturable_after(own a b, c)` has the moves a and b. The check for the end token stops
        // the loop when the closing parenthesis is absent.
        while (!at(",") && !at(")") && peek().kind != token::type::end) {
            char move = 0;
            if (!parse_point(move))
                return false;
            argument.moves.push_back(move);
        }
        if (argument.moves.empty() || argument.moves.size() > MAX_MOVES)
            return fail("a move sequence holds 1 to 8 moves");
        return true;
    }

    bool parse_colour(std::string &colour)
    {
        if (!at("own") && !at("opp"))
            return fail("expected own or opp in the constraint");
        colour = next().text;
        return true;
    }

    // Accepts * only if the pattern has a move point, and a letter only if the lettered diagram
    // shows it, so the written C++ names no other points.
    bool parse_point(char &point)
    {
        if (at("*")) {
            if (!has_move_)
                return fail("the pattern has no move point (*)");
            next();
            point = '*';
            return true;
        }
        const token &t = peek();
        // A point is a one-letter word, so moves written together, as in "ab", are refused here.
        if (t.kind != token::type::word || t.text.size() != 1)
            return fail("expected a point (a letter of the lettered diagram, or *)");
        if (letters_.find(t.text[0]) == std::string::npos)
            return fail("the constraint names point " + t.text +
                        ", which the lettered diagram does not show");
        point = next().text[0];
        return true;
    }

    // Runs after the closing parenthesis and checks the operator and the right-hand side against
    // the entry. For a test that takes no comparison, both strings stay empty, which is how
    // test_text and call_cpp recognise it.
    bool parse_comparison(expression &out, const std::string &word)
    {
        const vocabulary_entry &v = *out.entry;
        const bool has = at("==") || at("!=") || at("<") || at("<=") || at(">") || at(">=");
        if (v.comparison == compared::no) {
            if (has)
                return fail(word + " is not compared with anything");
            return true;
        }
        if (!has)
            return fail(word + " must be compared (==, != ...)");
        out.comparison = next().text;
        if (v.comparison != compared::number && out.comparison != "==" && out.comparison != "!=")
            return fail(word + " is compared only with == or !=");
        const token &rhs = peek();
        if (v.comparison == compared::number) {
            // The limit of four digits keeps std::stoi within range. Anything longer, or not a
            // number, becomes -1, which lies below every `low` in the table and so fails the range
            // check.
            const bool small = rhs.kind == token::type::number && rhs.text.size() <= 4;
            const int n = small ? std::stoi(rhs.text) : -1;
            if (n < v.low || n > v.high)
                return fail(word + " is compared with a number from " + std::to_string(v.low) +
                            " to " + std::to_string(v.high));
        } else if (v.comparison == compared::status) {
            if (std::find(std::begin(status_words), std::end(status_words), rhs.text) ==
                std::end(status_words))
                return fail(word + " is compared with dead, alive, critical or unknown");
        } else if (rhs.text != "own" && rhs.text != "opp") {
            return fail(word + " is compared with own or opp");
        }
        out.compared_with = next().text;
        return true;
    }

    const std::string &file_;
    const std::string &letters_;
    bool has_move_;
    std::vector<diagnostic> &errors_;
    std::vector<token> tokens_;
    std::size_t position_ = 0;
    // Set by the first error; later calls to fail then add nothing.
    bool failed_ = false;
};

// Looks the letter up once, so a map that swaps a and b works. A point without an entry, such as *
// when it is not in the map, stays as it is.
std::string point_text(char point, const std::map<char, char> &rename)
{
    const auto found = rename.find(point);
    return std::string(1, found == rename.end() ? point : found->second);
}

// Spacing is normalised and the arguments keep their order, so two tests written alike but spaced
// differently give the same text. Caching and canonical_text both build on this.
std::string test_text(const expression &e, const std::map<char, char> &rename)
{
    std::string out = std::string(e.entry->word) + "(";
    for (std::size_t k = 0; k < e.arguments.size(); k++) {
        const test_argument &a = e.arguments[k];
        if (k > 0)
            out += ", ";
        if (a.kind == 'p')
            out += point_text(a.point, rename);
        else
            out += a.colour;
        for (char move : a.moves)
            out += " " + point_text(move, rename);
    }
    out += ")";
    if (!e.comparison.empty())
        out += " " + e.comparison + " " + e.compared_with;
    return out;
}

// A higher number binds tighter. Tests and negations share 2, so neither needs parentheses as an
// operand.
int precedence(const expression &e)
{
    switch (e.type) {
    case expression::kind::disjunction:
        return 0;
    case expression::kind::conjunction:
        return 1;
    default:
        return 2;
    }
}

// Visits the tests from left to right as written, which gives named_points and repeated_tests
// their order.
void for_each_test(const expression &e, const std::function<void(const expression &)> &visit)
{
    if (e.type == expression::kind::test)
        visit(e);
    for (const expression &operand : e.operands)
        for_each_test(operand, visit);
}

std::string point_cpp(char point) { return point == '*' ? "move" : std::string("point_") + point; }

// Writes the call to the helper. `capturable_after(own a b, c)` becomes
// `constraint::play_attack_defend_n(own, 1, {point_a, point_b}, point_c)`: the m argument expands
// to three C++ arguments, the colour, the flag and a braced list.
std::string call_cpp(const expression &e)
{
    const vocabulary_entry &v = *e.entry;
    std::string out = std::string("constraint::") + v.function + "(";
    bool first = true;
    auto add = [&](const std::string &text) {
        out += (first ? "" : ", ") + text;
        first = false;
    };
    for (const test_argument &a : e.arguments) {
        if (a.kind == 'p') {
            add(point_cpp(a.point));
        } else if (a.kind == 'c') {
            add(a.colour);
        } else {
            add(a.colour);
            add(std::to_string(v.attack_flag));
            std::string moves = "{";
            for (std::size_t k = 0; k < a.moves.size(); k++)
                moves += (k > 0 ? ", " : "") + point_cpp(a.moves[k]);
            add(moves + "}");
        }
    }
    out += ")";
    if (e.comparison.empty())
        return out;
    std::string rhs = e.compared_with;
    // Only status words change, so `status(a) == dead` ends in `== DEAD`; numbers, own and opp
    // match no status word and are written as they are.
    for (int k = 0; k < 4; k++)
        if (rhs == status_words[k])
            rhs = status_codes[k];
    return out + " " + e.comparison + " " + rhs;
}

} // namespace

bool parse_expression(const std::string &file, const std::vector<source_line> &lines,
                      const std::string &letters, bool has_move, expression &out,
                      std::vector<diagnostic> &errors)
{
    parser p(file, lines, letters, has_move, errors);
    return p.parse(out);
}

std::string expression_text(const expression &e)
{
    if (e.type == expression::kind::test)
        return test_text(e, {});
    // Parentheses are needed only round an operand that binds looser than its parent: an or inside
    // an and gets them (0 < 1), an and inside an or does not. An and inside an and gets none
    // either, so its grouping is not shown.
    auto operand = [&](const expression &o) {
        const bool parens = precedence(o) < precedence(e) ||
                            (e.type == expression::kind::negation && precedence(o) < 2);
        return parens ? "(" + expression_text(o) + ")" : expression_text(o);
    };
    if (e.type == expression::kind::negation)
        return "not " + operand(e.operands[0]);
    const std::string joint = e.type == expression::kind::conjunction ? " and " : " or ";
    std::string out;
    for (std::size_t k = 0; k < e.operands.size(); k++)
        out += (k > 0 ? joint : "") + operand(e.operands[k]);
    return out;
}

// Points are renamed before sorting, because the order of the parts depends on the new letters.
// `ko_mark(a) and in_eye_space(b)` and its reverse both give `and(in_eye_space(b);ko_mark(a);)`.
std::string canonical_text(const expression &e, const std::map<char, char> &rename)
{
    if (e.type == expression::kind::test)
        return test_text(e, rename);
    if (e.type == expression::kind::negation)
        return "not(" + canonical_text(e.operands[0], rename) + ")";
    // Operands of nested ands (ors) belong to one and (or); their order does
    // not change the value.
    std::vector<std::string> parts;
    // Walks through nested nodes of the same type as `e` and adds their operands to one list, so
    // `x and (y and z)` and `(x and y) and z` give the same text. An operand of another type gets
    // its own canonical text.
    std::function<void(const expression &)> gather = [&](const expression &o) {
        if (o.type == e.type)
            for (const expression &inner : o.operands)
                gather(inner);
        else
            parts.push_back(canonical_text(o, rename));
    };
    gather(e);
    std::sort(parts.begin(), parts.end());
    std::string out = e.type == expression::kind::conjunction ? "and(" : "or(";
    for (const std::string &part : parts)
        out += part + ";";
    return out + ")";
}

// Leaves out *, which is not a letter of the diagram. An argument has either a point or moves, so
// the order within a test is kept too.
std::string named_points(const expression &e)
{
    std::string out;
    for_each_test(e, [&](const expression &test) {
        for (const test_argument &a : test.arguments) {
            std::vector<char> points = a.moves;
            if (a.kind == 'p')
                points.push_back(a.point);
            for (char p : points)
                if (p != '*' && out.find(p) == std::string::npos)
                    out += p;
        }
    });
    return out;
}

// A text is added when it is met for the second time, so tests A, B, B, A give B, A. The position
// in this list becomes the number of the cache variable when it is passed to expression_cpp.
std::vector<std::string> repeated_tests(const expression &e)
{
    std::vector<std::string> seen, repeated;
    for_each_test(e, [&](const expression &test) {
        const std::string text = test_text(test, {});
        if (std::find(seen.begin(), seen.end(), text) == seen.end())
            seen.push_back(text);
        else if (std::find(repeated.begin(), repeated.end(), text) == repeated.end())
            repeated.push_back(text);
    });
    return repeated;
}

// Each and, or and not gets its own parentheses, so the result does not depend on C++ precedence.
// && and || keep the operand order and stop early, so a later test may not be evaluated at all.
std::string expression_cpp(const expression &e, const std::vector<std::string> &cached)
{
    if (e.type == expression::kind::test) {
        const auto found = std::find(cached.begin(), cached.end(), test_text(e, {}));
        if (found == cached.end())
            return call_cpp(e);
        // With "ko_mark(a)" first in `cached`, that test becomes `cache_0([&] { return
        // constraint::ko_mark(point_a); })`. The call sits in a lambda, so it is not made until
        // the cache variable runs it.
        return "cache_" + std::to_string(found - cached.begin()) + "([&] { return " + call_cpp(e) +
               "; })";
    }
    if (e.type == expression::kind::negation)
        return "!(" + expression_cpp(e.operands[0], cached) + ")";
    const std::string joint = e.type == expression::kind::conjunction ? " && " : " || ";
    std::string out = "(";
    for (std::size_t k = 0; k < e.operands.size(); k++)
        out += (k > 0 ? joint : "") + expression_cpp(e.operands[k], cached);
    return out + ")";
}

// A colour may be an argument, as in `safe_move(a, own)`, or the right-hand side, as in
// `moyocolor(a) == own`; both count.
bool uses_colour(const expression &e, const std::string &colour)
{
    bool used = false;
    for_each_test(e, [&](const expression &test) {
        used = used || test.compared_with == colour;
        for (const test_argument &a : test.arguments)
            used = used || a.colour == colour;
    });
    return used;
}

// The move point can stand as a point argument or inside a move sequence, so both places are
// searched.
bool uses_move(const expression &e)
{
    bool used = false;
    for_each_test(e, [&](const expression &test) {
        for (const test_argument &a : test.arguments)
            used = used || a.point == '*' ||
                   std::find(a.moves.begin(), a.moves.end(), '*') != a.moves.end();
    });
    return used;
}

} // namespace stonewit::patc
