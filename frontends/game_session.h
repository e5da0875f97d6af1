// The flow of one game as a front end runs it on the engine: new games,
// moves of either side recorded in the game record, handicap stones, and
// taking moves back by replaying the record. The engine is global; what a
// front end adds (the record node the next move follows, the number of
// moves on the board) lives in this object.
#pragma once

#include "board/board.h"
#include "board/record.h"

#include <vector>

namespace stonewit {

struct recorded_move {
    int colour;  // EMPTY when there is no move
    point where; // the pass point for a pass
};

class game_session {
public:
    // Starts a new game on a size x size board with the given komi; false
    // (nothing changed) for a size the engine does not take.
    bool new_game(int size, float komi, int computer_player);

    // Plays a legal move (a pass is always legal) of colour and records it;
    // false, with nothing changed, for an illegal one.
    bool play(int colour, point p);

    // The engine chooses and plays colour's move; returns it.
    point computer_play(int colour);

    // Puts the engine's handicap stones for n on the board, records them and
    // gives White the move; returns the points placed.
    std::vector<point> place_fixed_handicap(int n);

    // Puts black handicap stones on the given (empty, distinct) points.
    void place_free_handicap(const std::vector<point> &stones);

    // Takes back the last `count` moves; false (nothing changed) when fewer
    // moves were played.
    bool undo(int count);

    // Sets the game to the position before move n of the record's current
    // line (after the last move when the line is shorter).
    void go_to_move(int n);

    int moves_played() const { return moves_played_; }
    record_node *current_node() const { return current_; }

    // The move of the current node, and the one `back` moves before it.
    recorded_move last_move(int back = 0) const;

    // The move that follows the current node on the record's current line.
    recorded_move next_move() const;

    // Passes at the end of the game so far.
    int passes_in_a_row() const;

private:
    void after_move(int colour, point p);

    record_node *current_ = nullptr;
    int moves_played_ = 0;
};

} // namespace stonewit
