/*
 * Turns pattern sources into records that hold elements as offsets from the anchor, window masks,
 * a transformation count and a bound on the value. Each source gets its own pattern_compiler,
 * whose steps hand results on through its members and through the output record. A failing step
 * appends to the shared error list and ends that pattern, while the loop over the sources goes on
 * to the next one. Once the files are read, repeated names are reported and the records are sorted
 * by falling value bound. The helper names that helper= may use come from a separate scan of a
 * header's text.
 */
#include "compile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace stonewit::patc {

namespace {

// The position of a name is its bit number in class_bits, so the order must agree with the PAT_
// constants: "cut" is at index 8 and sets 1 << 8, the bit that read_cells tests as PAT_CUT.
constexpr const char *class_names[] = {
    "legal_only", "own_not_dead", "own_not_alive", "opp_not_dead", "opp_not_alive", "defend",
    "connect",    "opp_safe",     "cut",           "attack",       "unpruned",
};

// Diagram symbols, which cannot name points in the lettered diagram.
constexpr const char *symbol_letters = "OXoxm";

int element_code(char cell)
{
    // A '?' would also end up in the default branch and become an empty point, so order_elements
    // leaves such cells out before it asks for codes.
    switch (cell) {
    case 'O':
        return EL_OWN;
    case 'X':
        return EL_OPP;
    case 'x':
        return EL_OPP_OR_EMPTY;
    case 'o':
        return EL_OWN_OR_EMPTY;
    case 'm':
        return EL_MARK;
    default:
        return EL_EMPTY; // '.' and '*'
    }
}

// Default element order: the m points, the anchor, opponent stones, own
// stones, empty points, then x and o points.
int order_group(char cell, bool anchor)
{
    if (cell == 'm')
        return 0;
    // This comes before the switch because the anchor is itself an O or X and would otherwise be
    // sorted among the other stones.
    if (anchor)
        return 1;
    switch (cell) {
    case 'X':
        return 2;
    case 'O':
        return 3;
    case 'x':
        return 5;
    case 'o':
        return 6;
    default:
        return 4;
    }
}

bool parse_int(const std::string &text, int &out)
{
    // Six characters at most keep the value between -99999 and 999999, so std::stoi below cannot
    // overflow. On failure `out` is left as it was.
    if (text.empty() || text.size() > 6)
        return false;
    // A lone "-" has no digits and is refused. A leading "+" or a space fails the digit test.
    std::size_t k = text[0] == '-' ? 1 : 0;
    if (k == text.size())
        return false;
    for (std::size_t n = k; n < text.size(); n++)
        if (!std::isdigit(static_cast<unsigned char>(text[n])))
            return false;
    out = std::stoi(text);
    return true;
}

std::vector<std::string> split_commas(const std::string &text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    // getline yields no empty field after a final comma, so one is added here. Thus "1,2," has
    // three parts and fails a check for two numbers instead of passing as "1,2". An empty text has
    // no parts at all.
    if (!text.empty() && text.back() == ',')
        parts.emplace_back();
    return parts;
}

// The index of the transformation whose matrix is the product of t's and u's
// (u applied first).
int compose(int t, int u)
{
    const int *a = pattern_transforms[t];
    const int *b = pattern_transforms[u];
    // The 2x2 product a * b, stored row by row as in pattern_transforms, so that it can be
    // compared entry by entry.
    const int m[4] = {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3],
                      a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3]};
    for (int k = 0; k < 8; k++)
        if (std::equal(m, m + 4, pattern_transforms[k]))
            return k;
    return 0;
}

// The sides of the box, as directions from its inside.
constexpr int edge_sides[4] = {EDGE_TOP, EDGE_BOTTOM, EDGE_LEFT, EDGE_RIGHT};
// Entry k is the outward (row, column) step of edge_sides[k]; the two arrays must stay in the same
// order.
constexpr int edge_directions[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

int transformed_edges(int flags, int t)
{
    int out = 0;
    for (int s = 0; s < 4; s++) {
        if (!(flags & edge_sides[s]))
            continue;
        // A side is moved by transforming its direction and finding which side has the result. If
        // t takes (-1, 0) to (0, 1), a top edge becomes a right edge.
        const point d = transform_offset(edge_directions[s][0], edge_directions[s][1], 0, 0, t);
        for (int k = 0; k < 4; k++)
            if (d.i == edge_directions[k][0] && d.j == edge_directions[k][1])
                out |= edge_sides[k];
    }
    return out;
}

// Compiles one source and is then done, since letters and other state build up in its members. It
// keeps references to the source, the helper set and the error list, which must outlive it.
class pattern_compiler {
public:
    pattern_compiler(const pattern_source &source, database_kind kind,
                     const std::set<std::string> &helpers, std::vector<diagnostic> &errors)
        : s_(source), kind_(kind), helpers_(helpers), errors_(errors)
    {
    }

    // `out` must be freshly constructed, because the steps add to it with |= and push_back. The
    // diagram must have at least one row, and its rows must be as long as the first, whose length
    // becomes cols_ and limits the column index everywhere.
    bool compile(compiled_pattern &out)
    {
        out.file = s_.file;
        out.line = s_.line;
        out.name = s_.name;
        out.idea = s_.idea;
        rows_ = static_cast<int>(s_.shape.rows.size());
        cols_ = static_cast<int>(s_.shape.rows.front().cells.size());
        if (rows_ > MAX_BOARD || cols_ > MAX_BOARD)
            return error(s_.shape.line, "the diagram is larger than the largest board (21 x 21)");
        // Each step reports its own errors; later steps need the earlier ones.
        return read_attributes(out) && place_anchor(out) && read_cells(out) && read_letters() &&
               order_elements(out) && read_constraint(out) && check_values(out) &&
               count_transforms(out);
    }

private:
    // Returns false so that a step can report and fail in one return statement.
    bool error(int line, const std::string &message)
    {
        errors_.push_back({s_.file, line, message});
        return false;
    }
    bool attribute_error(const std::string &message) { return error(s_.attribute_line, message); }

    char cell(int r, int c) const { return s_.shape.rows[r].cells[c]; }

    // Succeeds only with exactly `count` parts that all parse; parsing stops at the first bad one.
    // With count 2, "3," splits into "3" and an empty part, which parse_int refuses.
    bool read_numbers(const std::string &key, const std::string &value, std::size_t count,
                      std::vector<int> &numbers)
    {
        const std::vector<std::string> parts = split_commas(value);
        numbers.assign(parts.size(), 0);
        bool ok = parts.size() == count;
        for (std::size_t k = 0; ok && k < parts.size(); k++)
            ok = parse_int(parts[k], numbers[k]);
        if (!ok)
            return attribute_error(key + "= takes " +
                                   (count == 1
                                        ? std::string("a number")
                                        : std::to_string(count) + " numbers separated by commas"));
        return true;
    }

    bool read_attributes(compiled_pattern &out)
    {
        std::set<std::string> seen;
        for (const auto &[key, value] : s_.attributes) {
            // Without this check a repeated class= would merge its bits with the first, and other
            // repeated keys would silently replace the earlier value.
            if (!seen.insert(key).second)
                return attribute_error(key + "= is given twice");
            std::vector<int> n;
            if (key == "anchor") {
                if (!read_numbers(key, value, 2, n))
                    return false;
                anchor_row_ = n[0];
                anchor_col_ = n[1];
            } else if (key == "class") {
                // The words combine: class=cut,attack sets bits 8 and 9, giving 768. An empty
                // word, as after a trailing comma, is reported as an unknown class.
                for (const std::string &word : split_commas(value)) {
                    const auto found =
                        std::find(std::begin(class_names), std::end(class_names), word);
                    if (found == std::end(class_names))
                        return attribute_error("unknown class '" + word + "'");
                    out.class_bits |= 1 << (found - std::begin(class_names));
                }
            } else if (key == "value") {
                if (!read_numbers(key, value, 1, n))
                    return false;
                out.base_value = n[0];
            } else if (key == "power" || key == "moyo") {
                // value_kind is 0 until one of the two terms is read, so the second is refused
                // whichever comes first. The kind then tells check_values how to read
                // value_params, which has four numbers for power and two for moyo.
                if (out.value_kind != 0)
                    return attribute_error("a pattern has either a power or a moyo term");
                if (!read_numbers(key, value, key == "power" ? 4 : 2, out.value_params))
                    return false;
                out.value_kind = key == "power" ? 1 : 2;
            } else if (key == "critical") {
                if (!read_numbers(key, value, 2, n))
                    return false;
                out.own_critical_bonus = n[0];
                out.opp_critical_bonus = n[1];
            } else if (key == "moyo_bonus") {
                if (!read_numbers(key, value, 1, n))
                    return false;
                out.moyo_bonus = n[0];
            } else if (key == "random") {
                if (!read_numbers(key, value, 2, n))
                    return false;
                out.random_low = n[0];
                out.random_high = n[1];
            } else if (key == "helper") {
                if (helpers_.count(value) == 0)
                    return attribute_error("helper '" + value +
                                           "' is not declared in the helper registry");
                out.helper = value;
            } else if (key == "transforms") {
                if (!read_numbers(key, value, 1, n))
                    return false;
                if (n[0] != 2 && n[0] != 4 && n[0] != 8)
                    return attribute_error("transforms= is 2, 4 or 8");
                // Only stored here; whether the count suits the pattern is decided in
                // count_transforms, once the symmetry can be worked out.
                pinned_transforms_ = n[0];
            } else if (key == "order") {
                // The words are checked in order_elements, because the lettered diagram they refer
                // to has not been read yet.
                order_ = split_commas(value);
            } else {
                return attribute_error("unknown attribute '" + key + "'");
            }
        }
        // Rows count from 1, so the initial 0 means that no anchor was given. Other values out of
        // range are caught in place_anchor.
        if (anchor_row_ == 0)
            return attribute_error("the attribute line names no anchor (anchor=ROW,COLUMN)");
        return true;
    }

    bool place_anchor(compiled_pattern &out)
    {
        const std::string where =
            "anchor=" + std::to_string(anchor_row_) + "," + std::to_string(anchor_col_);
        // Must precede the cell lookup below, which indexes the rows without a check of its own.
        if (anchor_row_ < 1 || anchor_row_ > rows_ || anchor_col_ < 1 || anchor_col_ > cols_)
            return attribute_error(where + " lies outside the diagram (" + std::to_string(rows_) +
                                   " rows, " + std::to_string(cols_) + " columns)");
        const char a = cell(anchor_row_ - 1, anchor_col_ - 1);
        if (a != 'O' && a != 'X')
            return attribute_error(where + " is '" + std::string(1, a) + "', not a stone");
        if (kind_ == database_kind::connection && a != 'O')
            return attribute_error("the anchor of a connection pattern is an own stone (O)");
        out.anchor_code = a == 'O' ? 0 : 3;
        // The box is measured from the anchor. With 3 rows and the anchor in row 2, box_top is -1
        // and box_bottom is 1. Adding box_top to a row index counted from 0 gives its offset from
        // the anchor: index 1 is the anchor's row, 0.
        out.box_top = 1 - anchor_row_;
        out.box_left = 1 - anchor_col_;
        out.box_bottom = rows_ - anchor_row_;
        out.box_right = cols_ - anchor_col_;
        const diagram &d = s_.shape;
        out.edge_flags = (d.edge_top ? EDGE_TOP : 0) | (d.edge_bottom ? EDGE_BOTTOM : 0) |
                         (d.edge_left ? EDGE_LEFT : 0) | (d.edge_right ? EDGE_RIGHT : 0);
        return true;
    }

    bool read_cells(compiled_pattern &out)
    {
        int moves = 0;
        for (int r = 0; r < rows_; r++)
            for (int c = 0; c < cols_; c++) {
                const char x = cell(r, c);
                const int line = s_.shape.rows[r].line;
                // The count goes up only on a '*', and the error is given at the line of the
                // second one.
                if (x == '*' && ++moves == 2)
                    return error(line, "the pattern has more than one move point (*)");
                if (x == '*') {
                    out.move_di = r + out.box_top;
                    out.move_dj = c + out.box_left;
                }
                if (x == 'm' && kind_ == database_kind::shape)
                    return error(line, "m points belong to connection patterns");
                // Relies on class_bits, so the attributes have to be read before the cells.
                if (x == 'm' && !(out.class_bits & PAT_CUT))
                    return error(line, "m points belong to cutting patterns (class=cut)");
            }
        if (moves == 0 && kind_ == database_kind::shape)
            return error(s_.shape.line, "the pattern has no move point (*)");
        // Passed to the constraint parser later, so it has to be set before read_constraint runs.
        has_move_ = moves == 1;
        return true;
    }

    // The lettered diagram repeats the diagram, with letters on some points.
    bool read_letters()
    {
        const diagram &d = s_.letters;
        // The lettered diagram is optional; letters_ then stays empty, and order= is refused for
        // want of names.
        if (d.rows.empty())
            return true;
        if (static_cast<int>(d.rows.size()) != rows_ ||
            static_cast<int>(d.rows.front().cells.size()) != cols_)
            return error(d.line, "the lettered diagram must have the size of the diagram (" +
                                     std::to_string(rows_) + " rows of " + std::to_string(cols_) +
                                     " points)");
        if (d.edge_top != s_.shape.edge_top || d.edge_bottom != s_.shape.edge_bottom ||
            d.edge_left != s_.shape.edge_left || d.edge_right != s_.shape.edge_right)
            return error(d.line, "the lettered diagram must draw the edges of the diagram");
        for (int r = 0; r < rows_; r++)
            for (int c = 0; c < cols_; c++) {
                const char x = d.rows[r].cells[c];
                // An unchanged symbol means the point has no letter. Only cells that differ from
                // the diagram are taken as names.
                if (x == cell(r, c))
                    continue;
                const std::string at =
                    "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1);
                // A diagram symbol cannot serve as a letter: an X where the diagram has '.' is
                // reported as a mismatch between the two diagrams, not read as a point called X.
                if (!std::isalpha(static_cast<unsigned char>(x)) ||
                    std::string(symbol_letters).find(x) != std::string::npos)
                    return error(d.rows[r].line, at + " is '" + std::string(1, cell(r, c)) +
                                                     "' in the diagram but '" + std::string(1, x) +
                                                     "' here");
                if (letters_.find(x) != std::string::npos)
                    return error(d.rows[r].line, std::string("letter ") + x + " names two points");
                // Both containers grow together, so a letter's position in letters_ is the index
                // of its cell in letter_cells_.
                letters_ += x;
                letter_cells_.push_back({r, c});
            }
        return true;
    }

    // The letter must be in letters_, because the result of find is used as an index unchecked.
    // order_elements makes sure of that before it calls.
    point letter_cell(char letter) const { return letter_cells_[letters_.find(letter)]; }

    bool order_elements(compiled_pattern &out)
    {
        std::vector<point> cells; // diagram rows and columns, in element order
        if (order_.empty()) {
            // The scan runs from the bottom right corner, and the stable sort keeps that order
            // within a group. Two X stones at (0, 1) and (2, 0), neither the anchor, therefore
            // come out as (2, 0), then (0, 1).
            for (int r = rows_ - 1; r >= 0; r--)
                for (int c = cols_ - 1; c >= 0; c--)
                    if (cell(r, c) != '?')
                        cells.push_back({r, c});
            std::stable_sort(cells.begin(), cells.end(), [&](const point &a, const point &b) {
                auto group = [&](const point &p) {
                    return order_group(cell(p.i, p.j),
                                       p.i == anchor_row_ - 1 && p.j == anchor_col_ - 1);
                };
                return group(a) < group(b);
            });
        } else {
            out.custom_order = true;
            if (letters_.empty())
                return attribute_error("order= names points of the lettered diagram, which is "
                                       "missing");
            std::string listed;
            for (const std::string &word : order_) {
                if (word.size() != 1 || letters_.find(word[0]) == std::string::npos)
                    return attribute_error("order= names '" + word +
                                           "', which the lettered diagram does not show");
                // Together with the test for omitted points below, this makes the list hold each
                // point other than '?' exactly once.
                if (listed.find(word[0]) != std::string::npos)
                    return attribute_error("order= names " + word + " twice");
                const point p = letter_cell(word[0]);
                if (cell(p.i, p.j) == '?')
                    return attribute_error("order= names " + word + ", a don't-care point");
                listed += word[0];
                cells.push_back(p);
            }
            // As order= can name only lettered points, a pattern that uses it needs a letter on
            // every point except the '?' ones.
            for (int r = 0; r < rows_; r++)
                for (int c = 0; c < cols_; c++)
                    if (cell(r, c) != '?' &&
                        std::none_of(cells.begin(), cells.end(), [&](const point &p) {
                            return p == point{r, c};
                        }))
                        return attribute_error("order= must list every point of the pattern; "
                                               "it leaves out row " +
                                               std::to_string(r + 1) + ", column " +
                                               std::to_string(c + 1));
            // Set at the first point that is not an m; an m after that is an error. The default
            // order needs no such test, since order_group puts m points in group 0.
            bool marks_done = false;
            for (const point &p : cells) {
                if (cell(p.i, p.j) != 'm')
                    marks_done = true;
                else if (marks_done)
                    return attribute_error("order= lists the m points first");
            }
        }
        for (const point &p : cells)
            out.elements.push_back(
                {p.i + out.box_top, p.j + out.box_left, element_code(cell(p.i, p.j))});
        // Elements are turned about the anchor, once for each transformation, and their codes are
        // packed into one mask and one value. Elements that fall outside the window add nothing,
        // so for a wide pattern the mask covers only part of the points.
        for (int t = 0; t < 8; t++)
            for (const pattern_element &e : out.elements) {
                const point d = transform_offset(e.row_off, e.col_off, 0, 0, t);
                if (!in_window(d.i, d.j))
                    continue;
                out.window_mask[t] |= element_window_mask[e.code] << window_shift(d.i, d.j);
                out.window_value[t] |= element_window_value[e.code] << window_shift(d.i, d.j);
            }
        return true;
    }

    bool read_constraint(compiled_pattern &out)
    {
        if (s_.constraint.empty()) {
            // Letters with no use are reported, since they point to a forgotten constraint or
            // order=.
            if (!letters_.empty() && order_.empty())
                return error(s_.letters.line, "the lettered diagram is used by neither a "
                                              "constraint nor order=");
            return true;
        }
        // The parser gets the known letters and whether a move point exists, and writes to the
        // same error list, so nothing more is reported here.
        if (!parse_expression(s_.file, s_.constraint, letters_, has_move_, out.constraint, errors_))
            return false;
        out.has_constraint = true;
        // Only letters that the constraint names are stored, with their cells converted to offsets
        // from the anchor like the elements.
        for (char letter : named_points(out.constraint)) {
            const point p = letter_cell(letter);
            out.constraint_points.push_back({letter, p.i + out.box_top, p.j + out.box_left});
        }
        return true;
    }

    bool check_values(compiled_pattern &out)
    {
        // The test looks at the values, not at the keys, so an explicit value=0 passes.
        if (kind_ == database_kind::connection &&
            (out.base_value != 0 || out.value_kind != 0 || out.own_critical_bonus != 0 ||
             out.opp_critical_bonus != 0 || out.moyo_bonus != 0 || out.random_low != 0 ||
             out.random_high != 0))
            return attribute_error("connection patterns carry no values");
        if (out.random_low > out.random_high)
            return attribute_error("random=LOW,HIGH needs LOW <= HIGH");
        int term = 0;
        const std::vector<int> &v = out.value_params;
        // Each pair adds its second number times the size of its first, and a negative second
        // number counts as 0. For power=2,10,-1,5 the term is 10 * 2 + 5 * 1 = 25.
        if (out.value_kind == 1)
            term = std::max(0, v[1]) * std::abs(v[0]) + std::max(0, v[3]) * std::abs(v[2]);
        if (out.value_kind == 2) {
            if (v[1] < 0)
                return attribute_error("moyo=A,B needs B >= 0 (the moyo change has no lower "
                                       "bound)");
            // For moyo=3,20 the term is 60; a negative A makes the term negative and lowers the
            // bound.
            term = v[1] * v[0];
        }
        // Bonuses count only when positive, so that one that does not apply cannot make the bound
        // too low. With value=30, critical=10,-5 and random=0,4 the bound is 30 + 10 + 0 + 4 = 44.
        // compile_database sorts by this number.
        out.value_bound = out.base_value + std::max(0, out.own_critical_bonus) +
                          std::max(0, out.opp_critical_bonus) + std::max(0, out.moyo_bonus) +
                          out.random_high + term;
        return true;
    }

    // Whether transformation t maps the pattern onto itself, up to a shift:
    // the same points with the same symbols, the same edges, and the
    // constraint's points onto points that keep the constraint the same.
    bool symmetric_under(const compiled_pattern &out, int t) const
    {
        // The image of the corner opposite cell (0, 0). Its absolute values give the size of the
        // turned box, so a quarter turn of a 3 by 5 diagram fails here, and its signs tell which
        // way the image must be shifted back.
        const point size = transform_offset(rows_ - 1, cols_ - 1, 0, 0, t);
        if (std::abs(size.i) + 1 != rows_ || std::abs(size.j) + 1 != cols_)
            return false;
        if (transformed_edges(out.edge_flags, t) != out.edge_flags)
            return false;
        // Image of a cell, shifted back into the diagram.
        auto image = [&](int r, int c) {
            const point p = transform_offset(r, c, 0, 0, t);
            // With 3 rows, a flip sends rows 0, 1, 2 to 0, -1, -2 and size.i is -2, so adding 2
            // gives 2, 1, 0. The anchor need not land on itself: a row O*O is symmetric under a
            // mirror although its two stones change places.
            return point{p.i - std::min(0, size.i), p.j - std::min(0, size.j)};
        };
        const std::string named = out.has_constraint ? named_points(out.constraint) : "";
        auto letter_at = [&](int r, int c) -> char {
            for (char letter : named)
                if (letter_cell(letter) == point{r, c})
                    return letter;
            // 0 marks a cell that the constraint does not name, including one whose letter serves
            // only order=.
            return 0;
        };
        std::map<char, char> rename;
        for (int r = 0; r < rows_; r++)
            for (int c = 0; c < cols_; c++) {
                const point p = image(r, c);
                if (cell(p.i, p.j) != cell(r, c))
                    return false;
                const char from = letter_at(r, c), to = letter_at(p.i, p.j);
                // A named point must land on a named point; otherwise the constraint would speak
                // of a different cell after the transformation.
                if ((from == 0) != (to == 0))
                    return false;
                // A mirror that swaps points a and b records a to b and b to a. The pattern is
                // symmetric only if the constraint has the same canonical text after that
                // renaming.
                if (from != 0)
                    rename[from] = to;
            }
        return !out.has_constraint ||
               canonical_text(out.constraint, rename) == canonical_text(out.constraint, {});
    }

    bool count_transforms(compiled_pattern &out)
    {
        std::vector<int> symmetries;
        for (int t = 0; t < 8; t++)
            if (symmetric_under(out, t))
                symmetries.push_back(t);
        // The fewest leading transformations that try every placement.
        int needed = 8;
        // Applying a symmetry g first changes nothing about the pattern, so t and compose(t, g)
        // give the same placement. The first k transformations suffice when these products reach
        // all eight. If the identity is the only symmetry, 2 and 4 reach too few and 8 remains.
        for (int k : {2, 4}) {
            std::set<int> covered;
            for (int t = 0; t < k; t++)
                for (int g : symmetries)
                    covered.insert(compose(t, g));
            if (covered.size() == 8) {
                needed = k;
                break;
            }
        }
        // True when no placement is tried twice. A pattern with all eight symmetries needs 2, but
        // 2 * 8 is 16, so it is not exact and must say transforms=2.
        const bool exact = needed * static_cast<int>(symmetries.size()) == 8;
        out.transform_count = needed;
        if (pinned_transforms_ != 0) {
            // A shape pattern may pin only the count computed above, which is how it accepts
            // repeated placements. A connection pattern may pin any of 2, 4 and 8, whatever its
            // symmetry.
            if (kind_ == database_kind::shape && pinned_transforms_ != needed)
                return attribute_error("transforms=" + std::to_string(pinned_transforms_) +
                                       " does not fit the pattern's symmetry, which needs " +
                                       std::to_string(needed));
            out.transform_count = pinned_transforms_;
            return true;
        }
        if (!exact)
            return error(s_.line, "with this symmetry no count of 2, 4 or 8 transformations tries "
                                  "each placement once; transforms=" +
                                      std::to_string(needed) + " accepts trying some twice");
        return true;
    }

    const pattern_source &s_;
    database_kind kind_;
    const std::set<std::string> &helpers_;
    std::vector<diagnostic> &errors_;
    int rows_ = 0, cols_ = 0;
    int anchor_row_ = 0, anchor_col_ = 0;
    // 0 means that transforms= was not given.
    int pinned_transforms_ = 0;
    std::vector<std::string> order_;
    bool has_move_ = false;
    std::string letters_;             // the letters of the lettered diagram
    std::vector<point> letter_cells_; // their cells, in the same order
};

} // namespace

std::vector<compiled_pattern> compile_database(const std::vector<source_file> &files,
                                               database_kind kind,
                                               const std::set<std::string> &helpers,
                                               std::vector<diagnostic> &errors)
{
    std::vector<compiled_pattern> database;
    std::map<std::string, const compiled_pattern *> names;
    for (const source_file &file : files)
        for (const pattern_source &source : read_pattern_file(file.name, file.text, errors)) {
            // A new record for each source, since the compiler adds to its fields; a record whose
            // compilation failed is dropped.
            compiled_pattern p;
            if (pattern_compiler(source, kind, helpers, errors).compile(p))
                database.push_back(std::move(p));
        }
    // The map holds pointers into `database`, so it is filled only after the last push_back, which
    // could move the records, and is not used after the sort.
    for (const compiled_pattern &p : database) {
        // emplace keeps the first entry, so a third use of a name is also reported against the
        // first. Repeated names are still kept in the result.
        const auto [at, fresh] = names.emplace(p.name, &p);
        if (!fresh)
            errors.push_back({p.file, p.line,
                              "pattern name " + p.name + " is used twice (first at " +
                                  at->second->file + ":" + std::to_string(at->second->line) + ")"});
    }
    // Stability keeps records with equal bounds in source order, which the header promises.
    std::stable_sort(database.begin(), database.end(),
                     [](const compiled_pattern &a, const compiled_pattern &b) {
                         return a.value_bound > b.value_bound;
                     });
    return database;
}

std::set<std::string> read_helper_registry(const std::string &header_text)
{
    std::set<std::string> names;
    std::istringstream in(header_text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string type, name;
        // Takes the first two words of a line and ignores the rest. A line with fewer words leaves
        // `name` empty, and the size test below then stops back() from being called on it.
        words >> type >> name;
        if (type != "pattern_callback" || name.size() < 2 || name.back() != ';')
            continue;
        name.pop_back();
        // With the semicolon removed, what is left must be letters, digits or underscores, so a
        // line such as "pattern_callback a,b;" adds nothing.
        if (std::all_of(name.begin(), name.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
            }))
            names.insert(name);
    }
    return names;
}

} // namespace stonewit::patc
