// The changes of the position key as stones come and go and the ko point
// moves: inline, since every trial move makes them.
#pragma once

#include "board/board.h"
#include "board/position_key.h"

namespace stonewit {

// Adds or removes a stone of colour at (i, j); an empty colour changes nothing.
inline void key_toggle_stone(position_key &key, int i, int j, int colour)
{
    const int n = i * board_size + j;
    if (colour == WHITE) {
        key.hash ^= white_stone_keys[i][j];
        key.packed_board[n / 16] ^= white_bit(n % 16);
    } else if (colour == BLACK) {
        key.hash ^= black_stone_keys[i][j];
        key.packed_board[n / 16] ^= black_bit(n % 16);
    }
}

inline void key_set_ko(position_key &key, int i, int j)
{
    key.hash ^= ko_point_keys[i][j];
    key.ko_i = i;
    key.ko_j = j;
}

inline void key_clear_ko(position_key &key)
{
    if (key.ko_i == -1)
        return;
    key.hash ^= ko_point_keys[key.ko_i][key.ko_j];
    key.ko_i = -1;
    key.ko_j = -1;
}

} // namespace stonewit
