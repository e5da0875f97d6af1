#include "generators/new_game.h"

#include "board/board.h"
#include "board/game.h"
#include "board/record.h"

namespace stonewit {

bool start_new_game(int size, float komi, int computer_player)
{
    if (size < 3 || size > MAX_BOARD)
        return false;
    clear_board();
    reset_game_info();
    set_board_size(size);
    set_computer_player(computer_player);
    set_komi(komi);
    init_position_keys();
    compute_position_key(board_key);
    new_game_record(komi);
    captured_black = 0;
    captured_white = 0;
    return true;
}

} // namespace stonewit
