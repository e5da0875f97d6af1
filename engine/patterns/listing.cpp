// The maintainer's view of a database: every pattern as the compiler
// understood it, written back in the source format.
#include "patterns/patterns.h"

#include <cctype>
#include <cstring>

namespace stonewit {

namespace {

// Writes the patterns of a database, one text block each, to an open stream. The listing loop
// filters records by family and hands each one, with the note at the same index, to the pattern
// writer. That first gathers point letters from the note, then prints a plain diagram, the
// attributes and, when there are letters, a second diagram showing them. The letter map is filled
// once per pattern and shared by the attribute line and the second diagram, so naming must come
// before both.
constexpr const char *class_names[] = {
    "legal_only", "own_not_dead", "own_not_alive", "opp_not_dead", "opp_not_alive", "defend",
    "connect",    "opp_safe",     "cut",           "attack",       "unpruned",
};

// Letters that may name points (the diagram symbols O X o x m excluded).
constexpr const char *point_letters = "abcdefghijklnpqrstuvwyzABCDEFGHIJKLMNPQRSTUVWYZ";

constexpr int MAX_LETTERS = 64;

// Letters by untransformed offset from the anchor. Only the first count entries are valid, so
// lowering count is enough to drop names; both lookups stop there. A result of 0 from at() means
// the point has no letter.
struct letter_map {
    pattern_point_name names[MAX_LETTERS];
    int count = 0;

    char at(int r, int c) const
    {
        for (int k = 0; k < count; k++)
            if (names[k].row_off == r && names[k].col_off == c)
                return names[k].letter;
        return 0;
    }
    bool uses(char letter) const
    {
        for (int k = 0; k < count; k++)
            if (names[k].letter == letter)
                return true;
        return false;
    }
};

// Compares the whole run of leading capitals in the name, not just a prefix: "cb" selects CB10,
// but "C" selects C111 and not CC5. A family containing a digit matches nothing, and a null or
// empty one matches every name.
bool in_family(const char *name, const char *family)
{
    if (family == nullptr || *family == '\0')
        return true;
    std::size_t n = 0;
    while (std::isupper(static_cast<unsigned char>(name[n])))
        n++;
    if (std::strlen(family) != n)
        return false;
    for (std::size_t k = 0; k < n; k++)
        if (std::toupper(static_cast<unsigned char>(family[k])) != name[k])
            return false;
    return true;
}

char cell_symbol(const pattern_rec &p, int r, int c)
{
    for (int k = 0; k < p.element_count; k++) {
        const pattern_element &e = p.elements[k];
        if (e.row_off != r || e.col_off != c)
            continue;
        // The move takes precedence over the element's own symbol, but is tested only once an
        // element is found at the cell; a cell without an element prints '?'.
        if (r == p.move_di && c == p.move_dj)
            return '*';
        // The element code indexes the string directly, so it must stay within 0 to 7: code 1
        // prints X, code 2 prints O.
        return ".XOxox.m"[e.code];
    }
    return '?';
}

// The diagram of the untransformed box with its edges; cells named in
// `letters` show their letter instead.
void write_diagram(std::FILE *out, const pattern_rec &p, const letter_map *letters)
{
    const int width = p.box_right - p.box_left + 1;
    const bool left = p.edge_flags & EDGE_LEFT, right = p.edge_flags & EDGE_RIGHT;
    auto edge_row = [&] {
        std::fputs("    ", out);
        if (left)
            std::fputc('+', out);
        // Cells are separated by single spaces, so a box 3 wide needs 5 dashes to line up with its
        // rows.
        for (int k = 0; k < 2 * width - 1; k++)
            std::fputc('-', out);
        if (right)
            std::fputc('+', out);
        std::fputc('\n', out);
    };
    if (p.edge_flags & EDGE_TOP)
        edge_row();
    for (int r = p.box_top; r <= p.box_bottom; r++) {
        std::fputs("    ", out);
        if (left)
            std::fputc('|', out);
        for (int c = p.box_left; c <= p.box_right; c++) {
            const char letter = letters != nullptr ? letters->at(r, c) : 0;
            std::fputc(letter != 0 ? letter : cell_symbol(p, r, c), out);
            if (c < p.box_right)
                std::fputc(' ', out);
        }
        if (right)
            std::fputc('|', out);
        std::fputc('\n', out);
    }
    if (p.edge_flags & EDGE_BOTTOM)
        edge_row();
}

// The letters of the constraint, and for a pattern with its own element
// order a letter for every element. False, with only the constraint's
// letters, when the letters run out.
bool name_points(const pattern_rec &p, const pattern_note &note, letter_map &letters)
{
    // The constraint's letters go in first, so that the generated ones below avoid them and the
    // constraint text still fits the diagram.
    for (int k = 0; k < note.point_count && letters.count < MAX_LETTERS; k++)
        letters.names[letters.count++] = note.points[k];
    if (!note.custom_order)
        return true;
    const int constraint_letters = letters.count;
    const char *next = point_letters;
    for (int k = 0; k < p.element_count; k++) {
        const pattern_element &e = p.elements[k];
        if (letters.at(e.row_off, e.col_off) != 0)
            continue;
        // The pointer never has to move back, because letters are only added during this loop and
        // a used one stays used.
        while (*next != '\0' && letters.uses(*next))
            next++;
        if (*next == '\0' || letters.count == MAX_LETTERS) {
            // Cutting the count back discards every generated letter, so no partly lettered order
            // can be shown.
            letters.count = constraint_letters;
            return false;
        }
        letters.names[letters.count++] = {*next, e.row_off, e.col_off};
    }
    return true;
}

void write_attributes(std::FILE *out, const pattern_rec &p, const pattern_note &note,
                      const letter_map &letters, bool show_order)
{
    // The anchor is offset (0,0), printed as a row and column counted from 1 within the box: a top
    // of -2 and a left of 0 give anchor=3,1.
    std::fprintf(out, "anchor=%d,%d", 1 - p.box_top, 1 - p.box_left);
    if (p.class_bits != 0) {
        const char *separator = " class=";
        // The bit number is the index into class_names, so the bound must match that array and its
        // order must follow the class bits. Bits 0 and 8 together print " class=legal_only,cut".
        for (int bit = 0; bit < 11; bit++)
            if (p.class_bits & (1 << bit)) {
                std::fprintf(out, "%s%s", separator, class_names[bit]);
                separator = ",";
            }
    }
    std::fprintf(out, " value=%d", p.base_value);
    if (p.value_kind == 1)
        std::fprintf(out, " power=%d,%d,%d,%d", p.value_params[0], p.value_params[1],
                     p.value_params[2], p.value_params[3]);
    if (p.value_kind == 2)
        std::fprintf(out, " moyo=%d,%d", p.value_params[0], p.value_params[1]);
    if (p.own_critical_bonus != 0 || p.opp_critical_bonus != 0)
        std::fprintf(out, " critical=%d,%d", p.own_critical_bonus, p.opp_critical_bonus);
    if (p.moyo_bonus != 0)
        std::fprintf(out, " moyo_bonus=%d", p.moyo_bonus);
    if (p.random_low != 0 || p.random_high != 0)
        std::fprintf(out, " random=%d,%d", p.random_low, p.random_high);
    if (note.helper != nullptr)
        std::fprintf(out, " helper=%s", note.helper);
    std::fprintf(out, " transforms=%d", p.transform_count);
    // Needs a letter for every element, since at() would otherwise put a null character into the
    // output.
    if (show_order) {
        std::fputs(" order=", out);
        for (int k = 0; k < p.element_count; k++)
            std::fprintf(out, "%s%c", k > 0 ? "," : "",
                         letters.at(p.elements[k].row_off, p.elements[k].col_off));
    }
    std::fputc('\n', out);
}

void write_pattern(std::FILE *out, const pattern_rec &p, const pattern_note &note)
{
    letter_map letters;
    // name_points must stay on the left of the &&: it fills the letters even for a pattern without
    // its own order, and short-circuiting would skip that.
    const bool show_order = name_points(p, note, letters) && note.custom_order;
    std::fprintf(out, "pattern %s\n", p.name);
    write_diagram(out, p, nullptr);
    write_attributes(out, p, note, letters, show_order);
    if (letters.count > 0)
        write_diagram(out, p, &letters);
    if (note.constraint != nullptr)
        std::fprintf(out, "constraint: %s\n", note.constraint);
    // When the letters ran out, the order is missing from the attributes, and this trailing remark
    // is the only sign that the pattern has one.
    std::fprintf(out, "# value_bound %d%s\n\n", p.value_bound,
                 note.custom_order && !show_order ? ", elements in their own order" : "");
}

} // namespace

int list_patterns(std::FILE *out, const pattern_rec *database, const pattern_note *notes,
                  const char *family)
{
    int count = 0;
    // A record with null elements ends the database. The notes run parallel to it, so k advances
    // over skipped patterns too, while count covers only those written.
    for (int k = 0; database[k].elements != nullptr; k++)
        if (in_family(database[k].name, family)) {
            write_pattern(out, database[k], notes[k]);
            count++;
        }
    return count;
}

} // namespace stonewit
