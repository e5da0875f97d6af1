/*
 * Converts between names such as D4 and engine points, whose i counts rows from the top and j
 * columns from the left, both from 0.
 */
#include "vertex.h"

#include "board/trace.h"

#include <cctype>
#include <strings.h>

namespace stonewit {

bool parse_vertex(std::string_view text, point &p)
{
    if (text.size() == 4 && strncasecmp(text.data(), "pass", 4) == 0) {
        p = {board_size, board_size};
        return true;
    }
    if (text.size() < 2 || text.size() > 3)
        return false;
    int letter = std::toupper(static_cast<unsigned char>(text[0]));
    if (letter < 'A' || letter > 'Z' || letter == 'I')
        return false;
    int j = letter - 'A' - (letter > 'I' ? 1 : 0);
    int row = 0;
    for (std::size_t k = 1; k < text.size(); k++) {
        char c = text[k];
        if (c < '0' || c > '9' || (k == 1 && c == '0'))
            return false;
        row = row * 10 + (c - '0');
    }
    // On a 19 x 19 board D4 gives i = 19 - 4 = 15.
    int i = board_size - row;
    if (!on_board(i, j))
        return false;
    p = {i, j};
    return true;
}

std::string vertex_name(point p)
{
    if (is_pass(p.i, p.j))
        return "pass";
    char text[4];
    return point_text(p.i, p.j, text);
}

} // namespace stonewit
