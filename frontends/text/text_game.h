// A game in the terminal: the person plays Black, the computer answers as
// White after each move. Plain lines in and out, so it works through a pipe.
#pragma once

#include "game_session.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace stonewit {

class text_game {
public:
    // Plays until quit or the end of the input.
    void run(std::istream &in, std::ostream &out);

private:
    enum class outcome { nothing, changed, quit };

    outcome handle(const std::vector<std::string> &words, std::ostream &out);
    outcome start(const std::vector<std::string> &words, std::ostream &out);
    outcome take_back(std::ostream &out);
    outcome move(point p, std::ostream &out);
    void computer_turn(std::ostream &out);
    void show(std::ostream &out);
    // The score of the ended game, by the engine's judgement of the dead stones.
    void show_score(std::ostream &out);
    bool over() const { return game_.passes_in_a_row() >= 2; }

    game_session game_;
};

} // namespace stonewit
