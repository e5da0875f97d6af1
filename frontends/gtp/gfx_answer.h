// Board graphics in GoGui's gfx language, collected point by point and
// written as its lines: "COLOR #ff4040 D4 E5", "SQUARE D4", "MARK D4",
// "LABEL D4 a1", "TEXT ...". Colours keep the order in which they were
// first used; a point gets one label, the texts given for it joined by "/".
#pragma once

#include "board/board.h"

#include <string>
#include <vector>

namespace stonewit {

class gfx_answer {
public:
    void colour(const std::string &colour, point p);
    void square(point p) { add(squares_, p); }
    void triangle(point p) { add(triangles_, p); }
    void mark(point p) { add(marks_, p); }
    // Adds the text to the point's label unless the label holds it already.
    void label(point p, const std::string &text);
    void text(const std::string &line) { text_ = line; }

    std::string lines() const;

private:
    static void add(std::vector<point> &points, point p);

    std::vector<std::pair<std::string, std::vector<point>>> colours_;
    std::vector<point> squares_, triangles_, marks_;
    std::vector<std::pair<point, std::string>> labels_;
    std::string text_;
};

} // namespace stonewit
