// The end of the game: the engine's judgement of the final position, corrections to it group by
// group, and the score counted with the dead groups taken off. Every front end scores through
// these functions.
#pragma once

namespace stonewit {

struct final_scores {
    float black; // Black's territory and prisoners, less komi
    float white; // White's territory and prisoners
};

// Analyses the real position as move generation does (worms, dragons, and the moyo estimate for
// colour), leaving the engine's judgement in the dragon table's status fields.
void analyse_final_position(int colour);

// Gives every point of the dragon at (i, j) (every point whose dragon origin is that dragon's
// origin) the status.
void set_dragon_status(int i, int j, int status);

// Removes the whole string through (i, j), counting its stones as captured (the board's
// take_off_string).
void remove_string(int i, int j);

// Removes the stones of dead dragons, analyses the position left and counts the empty points
// each colour surrounds. Changes the real position: callers save it first.
void count_territory(int &white_points, int &black_points);

// The scores of the position under the current dragon statuses. The position (board, capture
// counters, position key) is the same afterwards.
final_scores final_score();

} // namespace stonewit
