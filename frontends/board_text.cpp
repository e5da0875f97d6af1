/*
 * Builds the board diagram and the capture line as strings from the engine's global board and
 * counters.
 */
#include "board_text.h"

#include <cstdio>

namespace stonewit {

namespace {

std::string letter_line()
{
    std::string line = "  ";
    for (int j = 0; j < board_size; j++) {
        line += ' ';
        line += static_cast<char>('A' + j + (j >= 8 ? 1 : 0));
    }
    return line + '\n';
}

char stone_char(int colour) { return colour == BLACK ? 'X' : colour == WHITE ? 'O' : '.'; }

} // namespace

std::string board_text(point last)
{
    std::string text = letter_line();
    for (int i = 0; i < board_size; i++) {
        char number[12];
        std::snprintf(number, sizeof number, "%2d", board_size - i);
        text += number;
        // One round more than there are points, so that a last move in the final column still gets
        // its closing parenthesis.
        for (int j = 0; j <= board_size; j++) {
            // The blank before a point, or after the last one of the row.
            bool opens = i == last.i && j == last.j;
            bool closes = i == last.i && j == last.j + 1;
            text += opens ? '(' : closes ? ')' : ' ';
            if (j < board_size)
                text += stone_char(board[i][j]);
        }
        // The right-hand number drops its padding, so " 9" ends the row as "9".
        text += number[0] == ' ' ? number + 1 : number;
        text += '\n';
    }
    return text + letter_line();
}

std::string captures_text()
{
    // Black's captures are the white stones taken, hence the crossed counters.
    return "Captures: Black " + std::to_string(captured_white) + ", White " +
           std::to_string(captured_black);
}

} // namespace stonewit
