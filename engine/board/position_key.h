// The position key: a Zobrist-style hash of the stones and the ko point with an
// exact packed copy of the board, kept in step with every change of the board.
#pragma once

#include <cstdint>

namespace stonewit {

constexpr int PACKED_WORDS = 28;  // 2 bits a point: 448 points, enough for 21 x 21

struct position_key {
    uint32_t hash;
    uint32_t packed_board[PACKED_WORDS];
    int32_t ko_i;
    int32_t ko_j;
};
static_assert(sizeof(position_key) == 124, "the key is 31 words");

extern uint32_t white_stone_keys[21][21];
extern uint32_t black_stone_keys[21][21];
extern uint32_t ko_point_keys[21][21];
extern bool keys_ready;

void init_position_keys();
// The two bits of a point in its packed word: 1 for white, 2 for black.
constexpr uint32_t white_bit(int slot) { return 1U << (2 * slot); }
constexpr uint32_t black_bit(int slot) { return 2U << (2 * slot); }

uint32_t hash_board(const unsigned char (*board)[21], int ko_i, int ko_j);
void pack_board(const unsigned char (*board)[21], int ko_i, int ko_j, uint32_t *out);
void compute_position_key(position_key &key);
bool same_position(const position_key &a, const position_key &b);

} // namespace stonewit
