#include "sgf/sgf_writer.h"

#include "board/board.h"
#include "board/game.h"

#include <cstdio>

namespace stonewit {

namespace {

constexpr int MOVES_PER_LINE = 10;

bool is_move(const record_property *p) { return property_is(p, "B") || property_is(p, "W"); }

std::string name_of(const record_property *p)
{
    std::string name(1, p->name[0]);
    if (p->name[1] != ' ')
        name += p->name[1];
    return name;
}

bool same_name(const record_property *a, const record_property *b)
{
    return a->name[0] == b->name[0] && a->name[1] == b->name[1];
}

// Setup stones form lists; every other property of the record takes one
// value.
bool takes_a_list(const record_property *p) { return property_is(p, "AB") || property_is(p, "AW"); }

// Writes the properties of node that `wanted` selects, each name once: SGF
// allows a property only once a node. A list gets all its values
// ("AB[dd][pp]"); a property of one value recorded again (a handicap set
// after another) gets the last, the one that holds.
template <class Wanted>
void write_properties(std::string &out, const record_node *node, Wanted wanted)
{
    for (const record_property *p = node->props; p != nullptr; p = p->next) {
        if (!wanted(p))
            continue;
        bool written = false;
        for (const record_property *q = node->props; q != p; q = q->next)
            written = written || same_name(p, q);
        if (written)
            continue;
        out += name_of(p);
        const record_property *last = p;
        for (const record_property *q = p; q != nullptr; q = q->next) {
            if (!same_name(p, q))
                continue;
            if (takes_a_list(p))
                out += '[' + std::string(property_value(q)) + ']';
            last = q;
        }
        if (!takes_a_list(p))
            out += '[' + std::string(property_value(last)) + ']';
    }
}

bool has_setup(const record_node *node)
{
    for (const record_property *p = node->props; p != nullptr; p = p->next)
        if (!is_move(p))
            return true;
    return false;
}

// A real number as SGF writes it: no exponent, no trailing zeros.
std::string real_text(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

} // namespace

std::string write_sgf(const record_node *last, const std::string &result)
{
    std::string out = "(;GM[1]FF[4]CA[UTF-8]AP[Stonewit:" STONEWIT_VERSION "]";
    out += "SZ[" + std::to_string(board_size) + "]KM[" + real_text(get_komi()) + "]";
    if (!result.empty())
        out += "RE[" + result + "]";
    // The record's own size and komi are those of the game's start; komi may
    // have been set since.
    write_properties(out, record_root, [](const record_property *p) {
        return !property_is(p, "SZ") && !property_is(p, "KM");
    });

    int moves = 0;
    const record_node *node = record_root;
    while (node != last && node->child != nullptr) {
        node = node->child;
        if (moves++ % MOVES_PER_LINE == 0)
            out += '\n';
        out += ';';
        write_properties(out, node, is_move);
        // Setup stones after a move go into a node of their own, since SGF
        // does not mix setup and moves in one node.
        if (has_setup(node)) {
            out += ';';
            write_properties(out, node, [](const record_property *p) { return !is_move(p); });
        }
    }
    return out + ")\n";
}

bool write_text_file(const std::string &path, const std::string &text)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

} // namespace stonewit
