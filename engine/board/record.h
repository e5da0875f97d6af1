// The game record: a tree of nodes with SGF-style properties, kept in memory.
// The root holds the board size, komi, handicap and handicap stones; each
// following node one move. Moves played after an undo start a new line; the
// line they replace hangs off the new node's variation link.
#pragma once

namespace stonewit {

struct record_property {
    record_property *next;
    char name[2]; // a one-letter name has a blank second character
    // The NUL-terminated value is stored right after the record.
};

struct record_node {
    record_property *props;
    record_node *parent;
    record_node *child;
    record_node *variation;
};

extern record_node *record_root;
extern record_node *last_added;

const char *property_value(const record_property *property);
bool property_is(const record_property *property, const char *name);

// Starts the record of a new game (the previous game's record is released).
void new_game_record(float komi);
void add_property(record_node *node, const char *name, const char *text);
void add_number_property(record_node *node, const char *name, long n);
void add_float_property(record_node *node, const char *name, double f);
void add_setup_stone(record_node *node, int colour, int i, int j);
record_node *record_move(record_node *node, int colour, int i, int j);
record_node *node_or_last(record_node *node);

// Clears the board and replays the record from node, stopping before move
// number n (counted from 1). Returns the colour to move; node ends at the
// last node replayed, and n holds the number of moves replayed when the
// record ended first. When given, after_each is called after every setup
// stone and every move replayed, with the number of moves replayed so far.
int replay_record(record_node *&node, int &n, void (*after_each)(int moves) = nullptr);

// Releases the whole record.
void free_game_record();

} // namespace stonewit
