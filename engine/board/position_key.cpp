/*
 * Builds the position key from scratch: a hash that XORs one random key per stone and one for the
 * ko point, beside an exact two-bit copy of the board. The key tables are filled on the first
 * hash. Incremental updates XOR the same tables without checking that they are filled, so a full
 * computation must come first.
 */
#include "board/position_key.h"

#include "board/board.h"
#include "board/random.h"

#include <cstring>

namespace stonewit {

uint32_t white_stone_keys[21][21];
uint32_t black_stone_keys[21][21];
uint32_t ko_point_keys[21][21];
bool keys_ready = false;

namespace {

// Full 32-bit keys spread the reading cache's buckets better than 15-bit
// values would. They come from their own generator, seeded with the game's
// seed, so that the game's random sequence starts at that seed too.
uint32_t next_key(uint64_t &state)
{
    state += 0x9e3779b97f4a7c15ULL;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

} // namespace

// Seeding also restarts the game's random sequence. Refilling the tables makes hashes computed
// earlier incomparable with new ones.
void init_position_keys()
{
    uint64_t state = static_cast<unsigned>(seed_for_new_game());
    for (int i = 0; i < MAX_BOARD; i++)
        for (int j = 0; j < MAX_BOARD; j++) {
            white_stone_keys[i][j] = next_key(state);
            black_stone_keys[i][j] = next_key(state);
            ko_point_keys[i][j] = next_key(state);
        }
    keys_ready = true;
}

uint32_t hash_board(const unsigned char (*b)[21], int ko_i, int ko_j)
{
    if (!keys_ready)
        init_position_keys();
    uint32_t hash = 0;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            if (b[i][j] == WHITE)
                hash ^= white_stone_keys[i][j];
            else if (b[i][j] == BLACK)
                hash ^= black_stone_keys[i][j];
        }
    if (ko_i != -1)
        hash ^= ko_point_keys[ko_i][ko_j];
    return hash;
}

// Needs room for PACKED_WORDS + 2 words in out, since the ko coordinates follow the board. Points
// are numbered row by row by board_size, the same numbering key_toggle_stone uses.
void pack_board(const unsigned char (*b)[21], int ko_i, int ko_j, uint32_t *out)
{
    std::memset(out, 0, PACKED_WORDS * sizeof(uint32_t));
    uint32_t word = 0;
    int n = 0;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            int slot = n % 16;
            if (b[i][j] == WHITE)
                word |= white_bit(slot);
            else if (b[i][j] == BLACK)
                word |= black_bit(slot);
            n++;
            // n is already incremented, so after point 15 it is 16 and the full word goes to
            // out[0].
            if (slot == 15) {
                out[n / 16 - 1] = word;
                word = 0;
            }
        }
    // Stores a last, partly filled word: 19 x 19 has 361 points, 22 full words and 9 points over,
    // which land in out[22].
    if (n % 16 != 0)
        out[n / 16] = word;
    out[PACKED_WORDS] = static_cast<uint32_t>(ko_i);
    out[PACKED_WORDS + 1] = static_cast<uint32_t>(ko_j);
}

void compute_position_key(position_key &key)
{
    key.hash = hash_board(board, ko_point.i, ko_point.j);
    // The packed words and the two ko words follow the hash in the record.
    uint32_t words[PACKED_WORDS + 2];
    pack_board(board, ko_point.i, ko_point.j, words);
    std::memcpy(key.packed_board, words, sizeof key.packed_board);
    key.ko_i = static_cast<int32_t>(words[PACKED_WORDS]);
    key.ko_j = static_cast<int32_t>(words[PACKED_WORDS + 1]);
}

// Leaves the hash out, because different positions can share one; the packed words and the ko
// point decide.
bool same_position(const position_key &a, const position_key &b)
{
    return a.ko_i == b.ko_i && a.ko_j == b.ko_j &&
           std::memcmp(a.packed_board, b.packed_board, sizeof a.packed_board) == 0;
}

} // namespace stonewit
