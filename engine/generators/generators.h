// The move generators that the move generation driver asks in turn. Each one
// offers its candidates to the running best move (i, j) with its value and
// tie count, and returns 1 when it set the best move.
#pragma once

namespace stonewit {

// Opening moves in empty corners and along the sides.
int find_fuseki_move(int &i, int &j, int &best_value, int &tie_count, int colour);
// Forgets the openings of the previous game; run by the new-game set-up.
void reset_fuseki();

// Moves that win capturing races between adjacent weak dragons.
int find_semeai_move(int &i, int &j, int &best_value, int &tie_count, int colour);

// The move of the best matching shape pattern.
int find_shape_move(int &i, int &j, int &best_value, int &tie_count, int colour);

// Capturing an opponent string, saving an own string, making or destroying
// the eye of a critical dragon. (best_i, best_j) is the best move as it stood
// after the Shape Seer, or row -1.
int find_attack_move(int &i, int &j, int &best_value, int &tie_count, int colour, int best_i,
                     int best_j);
int find_defense_move(int &i, int &j, int &best_value, int &tie_count, int colour, int best_i,
                      int best_j);
int find_eye_move(int &i, int &j, int &best_value, int &tie_count, int colour, int best_i,
                  int best_j);

// Filling a neutral liberty when nothing else is worth playing; sets the best
// value to 1 when it found a move.
int fill_liberty(int &i, int &j, int &best_value, int colour);

} // namespace stonewit
