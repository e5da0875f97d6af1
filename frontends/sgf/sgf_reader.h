// Reading SGF (the Smart Game Format) game records: the main line of the
// first game in the file, reduced to what a Go game needs (board size, komi,
// handicap, setup stones, the player to move and the moves). Everything else
// in the file is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stonewit {

enum class sgf_event_kind { add_black, add_white, add_empty, player, move };

// One setup, player or move property value, in the order of the game.
// Coordinates are SGF letter indices ('a' = 0 .. 'z' = 25, 'A' = 26 ..), not
// yet checked against the board; a setup value may name a rectangle.
struct sgf_event {
    sgf_event_kind kind;
    int colour;       // BLACK or WHITE for moves and the player to move
    int column, row;  // a move with an empty value (a pass) has column -1
    int last_column, last_row;
    int line;  // where the value stands in the file, for messages
};

struct sgf_game {
    int size = 19;
    bool has_komi = false;
    float komi = 0;
    bool has_handicap = false;
    int handicap = 0;
    std::vector<sgf_event> events;
};

// Reads the text of an SGF file; false, with a message that names the
// line, when the text is not a well-formed Go game record.
bool read_sgf(std::string_view text, sgf_game &game, std::string &error);

} // namespace stonewit
