/*
 * Turns a question in words into a call of attack_string or defend_string under restoring, and the
 * result back into text, so a test can compare plain strings.
 */
#include "reading_check.h"

#include "board/trace.h"
#include "reading/reading.h"

#include <sstream>

namespace stonewit::testing {

point vertex(const std::string &text)
{
    if (text.size() < 2) {
        ADD_FAILURE() << "bad vertex " << text;
        return NO_POINT;
    }
    char letter = text[0];
    int j = letter - 'A' - (letter > 'I' ? 1 : 0);
    int i = board_size - std::stoi(text.substr(1));
    // Without the test for I, it would land on column 8 like J.
    if (letter == 'I' || !on_board(i, j)) {
        ADD_FAILURE() << "bad vertex " << text;
        return NO_POINT;
    }
    return {i, j};
}

std::string vertex_text(point p)
{
    char text[4];
    return point_text(p.i, p.j, text);
}

std::string answer_text(int code, point move)
{
    if (code == 0 || move == NO_POINT)
        return std::to_string(code);
    return std::to_string(code) + " " + vertex_text(move);
}

std::string ask(const std::string &question)
{
    std::istringstream in(question);
    std::string routine;
    std::string where;
    in >> routine >> where;
    point p = vertex(where);
    if (p == NO_POINT)
        return "bad question: " + question;
    // If the routine leaves this untouched, answer_text gives the bare code.
    point move = NO_POINT;
    int code = 0;
    if (routine == "attack")
        code = restoring([&] { return attack_string(p.i, p.j, &move.i, &move.j); });
    else if (routine == "defend")
        code = restoring([&] { return defend_string(p.i, p.j, &move.i, &move.j); });
    else
        return "bad question: " + question;
    return answer_text(code, move);
}

} // namespace stonewit::testing
