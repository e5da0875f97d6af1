/*
 * Holds the game's settings and carries out the user's and the computer's moves on the global
 * board. Setters that test their value return 0 and keep the old one when it is out of range,
 * except set_to_move, which ends the program. Both move routines check legality before
 * place_stone, but only computer_move advances the move counter; neither changes to_move here.
 */
#include "board/game.h"

#include "board/board.h"
#include "board/fatal.h"
#include "board/record.h"
#include "board/trace.h"
#include "generators/genmove.h"

namespace stonewit {

game_parameters game_info{0, 5.5F, BLACK, WHITE};
int move_number = 0;

// Resets the settings only; the stones, the ko point and the position key are left as they were.
int reset_game_info()
{
    board_size = 19;
    move_number = 0;
    game_info = {0, 5.5F, BLACK, WHITE};
    return 1;
}

int get_board_size() { return board_size; }

int set_board_size(int n)
{
    if (n < 3 || n > MAX_BOARD)
        return 0;
    board_size = n;
    return 1;
}

int get_handicap() { return game_info.handicap; }

int set_handicap(int n)
{
    if (n < 0 || n > 9)
        return 0;
    game_info.handicap = n;
    return 1;
}

float get_komi() { return game_info.komi; }

int set_komi(float k)
{
    game_info.komi = k;
    return 1;
}

int get_move_number() { return move_number; }

int set_move_number(int n)
{
    if (n < 0)
        return 0;
    move_number = n;
    return 1;
}

void advance_move_number() { move_number++; }

int get_to_move() { return game_info.to_move; }

int set_to_move(int colour)
{
    if (colour != WHITE && colour != BLACK)
        fatal_error(EXIT_BROKEN_PRECONDITION, "set_to_move: not a colour");
    game_info.to_move = colour;
    return 1;
}

int toggle_to_move()
{
    if (game_info.to_move != WHITE && game_info.to_move != BLACK)
        return 0;
    game_info.to_move = other_colour(game_info.to_move);
    return 1;
}

int get_computer_player() { return game_info.computer_player; }

int set_computer_player(int v)
{
    if (v != COMPUTER_PLAYS_BOTH && v != WHITE && v != BLACK && v != COMPUTER_PLAYS_NEITHER)
        return 0;
    game_info.computer_player = v;
    return 1;
}

bool computer_plays(int colour)
{
    return game_info.computer_player == COMPUTER_PLAYS_BOTH ||
           game_info.computer_player == colour;
}

// An even board has no middle line, so side and centre points need an odd size: 9 gives 9, while
// 10 gives 4.
int max_handicap()
{
    if (board_size % 2 == 1 && board_size >= 9)
        return 9;
    if (board_size >= 7)
        return 4;
    return 0;
}

int place_handicap(int n)
{
    // Clamping comes before the HA property is written, so the record holds the reduced count.
    if (n > max_handicap())
        n = max_handicap();
    add_number_property(record_root, "HA", n);

    // Size 19 gives e = 3, c = 9, f = 15; size 9 gives 2, 4, 6.
    const int e = board_size <= 11 ? 2 : 3;
    const int c = board_size / 2;
    const int f = board_size - 1 - e;
    const point points[9] = {{e, f}, {f, e}, {e, e}, {f, f}, {c, e},
                             {c, f}, {e, c}, {f, c}, {c, c}};
    auto put = [](point p) {
        board[p.i][p.j] = BLACK;
        add_setup_stone(record_root, BLACK, p.i, p.j);
    };

    // With 5 or 7 stones the centre goes first, then the first 4 or 6 table entries. 6 and 8 leave
    // it empty, and 9 reaches it as the last entry. The returned count is saved here because n
    // drops by one.
    int placed = n;
    if (n == 5 || n == 7) {
        put({c, c});
        n--;
    }
    for (int k = 0; k < n; k++)
        put(points[k]);
    // The stones went straight onto the board; keep the key exact.
    compute_position_key(board_key);
    return placed;
}

bool user_move(int i, int j, int colour)
{
    if (!is_legal_move(i, j, colour)) {
        trace("Illegal move: %m\n", i, j);
        return false;
    }
    place_stone(i, j, colour);
    return true;
}

// The move comes back through i and j. A colour other than WHITE or BLACK means the side to move,
// and a negative value from genmove makes the result false.
bool computer_move(int &i, int &j, int colour)
{
    if (colour != WHITE && colour != BLACK)
        colour = game_info.to_move;
    int value = genmove(i, j, colour);
    if (!is_pass(i, j) && !is_legal_move(i, j, colour)) {
        // A fault of a move generator must not corrupt the game: the checked
        // builds stop at it, the others pass instead of playing it.
#ifdef STONEWIT_CHECKS
        fatal_error(EXIT_BROKEN_PRECONDITION, "genmove chose an illegal move");
#endif
        trace("genmove chose the illegal move %m; passing\n", i, j);
        i = board_size;
        j = board_size;
        value = -1;
    }
    place_stone(i, j, colour);
    advance_move_number();
    return value >= 0;
}

} // namespace stonewit
