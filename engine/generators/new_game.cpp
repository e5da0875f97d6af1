#include "generators/new_game.h"

#include "analysis/moyo.h"
#include "board/board.h"
#include "board/game.h"
#include "board/record.h"
#include "generators/fuseki.h"
#include "generators/generators.h"
#include "generators/shape_seer.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"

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
    set_up_reading_cache();
    init_position_keys();
    // Positions of another board size can share a packed board, so no answer
    // of the previous game is kept.
    clear_reading_cache(current_reading_cache());
    forget_per_move_caches();
    compute_position_key(board_key);
    new_game_record(komi);
    reset_fuseki();
    captured_black = 0;
    captured_white = 0;
    // Which colours have played concerns this game only.
    colours_played = 0;
    return true;
}

namespace {

void forget_move_number_caches()
{
    clear_safe_move_cache();
    reset_power_cache();
    reset_moyo_caches();
}

} // namespace

void forget_per_move_caches()
{
    forget_move_number_caches();
    forget_fuseki_records();
}

int replay_game(record_node *&node, int &n)
{
    captured_black = 0;
    captured_white = 0;
    colours_played = 0;
    // The opening generator follows the game again from its start.
    reset_fuseki();
    const int colour = replay_record(node, n, follow_replayed_position);
    forget_move_number_caches();
    return colour;
}

} // namespace stonewit
