// The game interface: game parameters, the move counter, handicap stones, the
// user's move with its legality check and the computer's move.
#pragma once

namespace stonewit {

// Values of game_parameters::computer_player besides WHITE and BLACK.
constexpr int COMPUTER_PLAYS_BOTH = 0;
constexpr int COMPUTER_PLAYS_NEITHER = 6;

struct game_parameters {
    int handicap;
    float komi;
    int to_move;
    int computer_player;
};

extern game_parameters game_info;
extern int move_number;

int reset_game_info();
int get_board_size();
int set_board_size(int n);
int get_handicap();
int set_handicap(int n);
float get_komi();
int set_komi(float k);
int get_move_number();
int set_move_number(int n);
void advance_move_number();
int get_to_move();
int set_to_move(int colour);
int toggle_to_move();
int get_computer_player();
int set_computer_player(int v);
bool computer_plays(int colour);

// The largest handicap the current board size takes (9, 4 or 0).
int max_handicap();

// Puts up to n black handicap stones on the board and records them in the
// root of the game record; returns how many were placed.
int place_handicap(int n);

bool user_move(int i, int j, int colour);
bool computer_move(int &i, int &j, int colour);

} // namespace stonewit
