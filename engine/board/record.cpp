/*
 * Holds one game as a tree of heap nodes reached from record_root, each with a linked list of
 * properties whose text shares the property's allocation. Starting a game frees the old tree and
 * makes a new root; each recorded move becomes the first child of its node and the default place
 * for later additions. Replaying follows the child links alone, so it plays the newest line and
 * skips the replaced ones.
 */
#include "board/record.h"

#include "board/board.h"
#include "board/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace stonewit {

record_node *record_root = nullptr;
record_node *last_added = nullptr;

namespace {

// The zeroed bytes give new nodes and properties null links, which every walk here relies on to
// stop.
void *allocate_zeroed(std::size_t size)
{
    void *p = std::calloc(1, size);
    if (p == nullptr)
        fatal_error(EXIT_OUT_OF_MEMORY, "out of memory while recording the game");
    return p;
}

record_node *new_node() { return static_cast<record_node *>(allocate_zeroed(sizeof(record_node))); }

// The SGF point text of (i, j): column letter first, then row letter.
void sgf_point(int i, int j, char out[3])
{
    // Row 3, column 15 becomes "pd".
    out[0] = static_cast<char>('a' + j);
    out[1] = static_cast<char>('a' + i);
    out[2] = '\0';
}

// Reads an SGF point; false when the text names no point of the board.
bool parse_sgf_point(const char *text, int &i, int &j)
{
    // An empty text fails on its first character, so nothing is read past its terminator.
    if (text[0] < 'a' || text[1] < 'a')
        return false;
    j = text[0] - 'a';
    i = text[1] - 'a';
    return on_board(i, j);
}

void free_properties(record_property *p)
{
    while (p != nullptr) {
        record_property *next = p->next;
        std::free(p);
        p = next;
    }
}

} // namespace

const char *property_value(const record_property *property)
{
    return reinterpret_cast<const char *>(property + 1);
}

bool property_is(const record_property *property, const char *name)
{
    // The blank matches what add_property stores, so "B" finds "B " but not "BR".
    char second = name[1] == '\0' ? ' ' : name[1];
    return property->name[0] == name[0] && property->name[1] == second;
}

void free_game_record()
{
    // Walk the tree with a to-do list threaded through the parent links,
    // which are no longer needed: no recursion and no extra memory.
    record_node *todo = record_root;
    if (todo != nullptr)
        todo->parent = nullptr;
    while (todo != nullptr) {
        record_node *node = todo;
        todo = node->parent;
        // Child and variation go to the front of the to-do list. After that nothing needs this
        // node's links, so it can be freed.
        for (record_node *next : {node->child, node->variation})
            if (next != nullptr) {
                next->parent = todo;
                todo = next;
            }
        free_properties(node->props);
        std::free(node);
    }
    record_root = nullptr;
    last_added = nullptr;
}

void new_game_record(float komi)
{
    free_game_record();
    record_root = new_node();
    add_number_property(record_root, "SZ", board_size);
    add_float_property(record_root, "KM", komi);
}

void add_property(record_node *node, const char *name, const char *text)
{
    std::size_t length = std::strlen(text);
    auto *property =
        static_cast<record_property *>(allocate_zeroed(sizeof(record_property) + length + 1));
    property->name[0] = name[0];
    property->name[1] = name[1] == '\0' ? ' ' : name[1];
    std::memcpy(property + 1, text, length + 1);

    // Appending at the tail keeps the properties in the order they were added, the order in which
    // replay_record applies them.
    record_property **tail = &node->props;
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = property;
}

void add_number_property(record_node *node, const char *name, long n)
{
    char text[24];
    std::snprintf(text, sizeof text, "%ld", n);
    add_property(node, name, text);
}

void add_float_property(record_node *node, const char *name, double f)
{
    char text[48];
    std::snprintf(text, sizeof text, "%3.1f", f);
    add_property(node, name, text);
}

void add_setup_stone(record_node *node, int colour, int i, int j)
{
    char text[3];
    sgf_point(i, j, text);
    add_property(node_or_last(node), colour == BLACK ? "AB" : "AW", text);
}

record_node *record_move(record_node *node, int colour, int i, int j)
{
    node = node_or_last(node);
    char text[3] = "";
    if (!is_pass(i, j))
        sgf_point(i, j, text);

    record_node *added = new_node();
    if (node->child == nullptr) {
        node->child = added;
        added->parent = node;
    } else {
        // The new node takes the old child's place, and the old child's parent link then leads to
        // its replacement. When B replaces A under R, R's child is B, B's variation is A and A's
        // parent is B.
        record_node *old = node->child;
        added->variation = old;
        added->parent = old->parent;
        old->parent = added;
        added->parent->child = added;
    }
    last_added = added;
    add_property(added, colour == BLACK ? "B" : "W", text);
    return added;
}

record_node *node_or_last(record_node *node)
{
    if (node != nullptr)
        return node;
    if (last_added != nullptr)
        return last_added;
    // With no move recorded yet the walk starts at the root, which must exist.
    node = record_root;
    while (node->child != nullptr)
        node = node->child;
    return node;
}

int replay_record(record_node *&node, int &n, void (*after_each)(int moves))
{
    clear_board();
    int colour = BLACK;
    int count = 0;
    record_node *last = node;
    for (record_node *current = node; current != nullptr; current = current->child) {
        last = current;
        for (const record_property *p = current->props; p != nullptr; p = p->next) {
            const char *value = property_value(p);
            if (property_is(p, "B") || property_is(p, "W")) {
                colour = property_is(p, "B") ? BLACK : WHITE;
                int i = board_size;
                int j = board_size;
                // An empty value is a pass; so is any text naming no point.
                if (!parse_sgf_point(value, i, j)) {
                    // A failed parse may already have overwritten i and j: "tt" leaves 19 in both
                    // on a 13 by 13 board.
                    i = board_size;
                    j = board_size;
                }
                // Move n is counted but not played. With n = 3, two moves have been placed, the
                // colour returned is the third move's, and node is its parent, where record_move
                // can start another line. An n of 0 or less never matches, so the whole line is
                // replayed.
                if (++count == n) {
                    node = current->parent;
                    return colour;
                }
                place_stone(i, j, colour);
                colour = other_colour(colour);
                if (after_each != nullptr)
                    after_each(count);
            } else if (property_is(p, "AB") || property_is(p, "AW")) {
                int i;
                int j;
                if (parse_sgf_point(value, i, j)) {
                    // A setup stone changes neither the move count nor the colour to move.
                    place_stone(i, j, property_is(p, "AB") ? BLACK : WHITE);
                    if (after_each != nullptr)
                        after_each(count);
                }
            } else if (property_is(p, "PL")) {
                colour = (value[0] == 'w' || value[0] == 'W') ? WHITE : BLACK;
            }
        }
    }
    node = last;
    n = count;
    return colour;
}

} // namespace stonewit
