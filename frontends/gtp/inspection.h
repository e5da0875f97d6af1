// What the inspection commands and GoGui's analyze commands share: reading a
// colour argument, running the analysis that move generation runs, and the
// "name value" lines and board rows in which they show what the analysis found.
#pragma once

#include "board/board.h"

#include <string>
#include <string_view>

namespace stonewit {

// "b", "black", "w" or "white", in any case.
bool parse_colour(std::string_view word, int &colour);

// Runs the worm and dragon analysis of the current position, as move
// generation does; false on an empty board, which has no dragons.
bool analyse_current_position();

// A point's vertex, or "none" for no point.
std::string point_or_none(point p);

// "white", "black", "gray_cave", "white_cave", "black_cave" or "empty".
const char *colour_name(int colour);

// One "name value" line a field, in the order given.
class field_lines {
public:
    void add(const char *name, const std::string &value)
    {
        text_ += (text_.empty() ? "" : "\n") + std::string(name) + " " + value;
    }
    void add(const char *name, int value) { add(name, std::to_string(value)); }
    void add(const char *name, point p) { add(name, point_or_none(p)); }
    const std::string &text() const { return text_; }

private:
    std::string text_;
};

// One line a board row, top row first, each preceded by a newline: show(i, j)
// gives each point's text, and the texts of a row are separated by blanks.
template <class Show> std::string board_rows(Show show)
{
    std::string text;
    for (int i = 0; i < board_size; i++) {
        text += '\n';
        for (int j = 0; j < board_size; j++)
            text += (j > 0 ? " " : "") + show(i, j);
    }
    return text;
}

// The fields of the worm and of the dragon at p that stonewit-worm and
// stonewit-dragon show, as the last analysis left them.
std::string worm_fields(point p);
std::string dragon_fields(point p);

} // namespace stonewit
