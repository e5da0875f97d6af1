// The reading cache: for each position met during one move generation, the
// answers the cached reading routines gave about its strings. A fixed-capacity
// chained hash table of positions, each with a list of results, allocated once
// and emptied at the start of every move generation; nothing is ever evicted.
// A result is reused only for the same routine, string (named by its origin),
// exact position (stones and ko point) and stack depth.
#pragma once

#include "board/board.h"
#include "board/position_key.h"

#include <cstdint>

namespace stonewit {

// Routine numbers, used in result keys; routine n is cached while bit 1 << n
// is set in cached_routines.
constexpr int DEFEND_STRING_ROUTINE = 0;
constexpr int DEFEND1_ROUTINE = 1;
constexpr int DEFEND2_ROUTINE = 2;
constexpr int DEFEND3_ROUTINE = 3;
constexpr int ATTACK_STRING_ROUTINE = 4;
constexpr int ATTACK2_ROUTINE = 5;
constexpr int ATTACK3_ROUTINE = 6;
constexpr int DEFEND4_ROUTINE = 7;

// By default only attack2, attack3 and defend4 use the cache.
extern unsigned cached_routines;

constexpr int32_t NO_RECORD = -1;

// A position: its key (hash, packed board, ko point) and the head of its list
// of results (newest first) and the next position of its bucket, as indices
// into the cache's arrays. 33 words.
struct cached_position {
    position_key key;
    int32_t results;
    int32_t next;
};
static_assert(sizeof(cached_position) == 132, "a cached position is 33 words");

// A result: key word (routine 24..31, origin row 16..23, origin column 8..15,
// stack depth 0..7), value word (code 16..23, move row 8..15, move column
// 0..7; the move means something only with a non-zero code) and the next
// result of the same position.
struct cached_result {
    uint32_t key;
    uint32_t value;
    int32_t next;
};

struct reading_cache {
    int bucket_count;
    int32_t *buckets;
    int position_capacity;
    cached_position *positions;
    int positions_used;
    int result_capacity;
    cached_result *results;
    int results_used;
};

struct cache_capacity {
    int bucket_count;
    int position_capacity;
    int result_capacity;
};

// The memory budget in megabytes the cache is sized from. The start-up probe
// may set it; the default is what the probe gives where the first 64 MB block
// can be had (half of it).
extern float cache_budget_mb;

// The capacities for a budget: one position costs 148.8 bytes with its share
// of 1.4 results; buckets are 1.5 per position.
cache_capacity capacity_for_budget(float budget_mb);

// Allocates and clears a cache, or returns null (having released everything)
// when memory runs out. Draws the random keys first if they are not ready.
reading_cache *create_reading_cache(int bucket_count, int position_capacity, int result_capacity);
void free_reading_cache(reading_cache *cache);

// Empties every bucket and hands all records out again from the start.
void clear_reading_cache(reading_cache &cache);

cached_position *find_position(reading_cache &cache, const position_key &key);
// Finds the position or stores it; null when the positions are exhausted.
cached_position *find_or_add_position(reading_cache &cache, const position_key &key);
// Looks up the result of routine for the string with origin (i, j) at the
// current stack depth.
cached_result *find_cached_result(reading_cache &cache, const cached_position &position,
                                  int routine, int i, int j);
// Adds a result record with its key word (value 0) at the head of the
// position's list; null when the results are exhausted.
cached_result *add_cached_result(reading_cache &cache, cached_position &position, int routine,
                                 int i, int j);

// The stone of the string through (i, j) with the smallest row and, among
// those, the smallest column: every stone of a string names the same entries.
point string_origin(int i, int j);

// The table the reading routines use. set_up_reading_cache creates it from
// cache_budget_mb when none exists yet and answers whether one exists; while
// none could be made, reading runs on a table of zero capacity (it reads
// everything and stores nothing).
bool set_up_reading_cache();
void release_reading_cache();
reading_cache &current_reading_cache();

// The query of a cached routine: true with the stored record when the
// question was answered before. Otherwise false, with a fresh record to fill
// (or null when nothing may or can be stored). (i, j) become the string's
// origin whenever a position record was available.
bool lookup_reading_cache(int routine, int &i, int &j, cached_result *&record);

// The protocol every cached routine follows at its start: within depth_limit
// and with the routine's bit set, the question is looked up; a stored answer
// is returned without reading, otherwise the answer read is stored.
class cached_question {
public:
    cached_question(int routine, int &i, int &j);

    bool answered() const { return found; }
    // The stored code, with its move copied to the outputs the caller gave.
    int answer(int *move_i, int *move_j) const;
    // Stores the code and move read when a record was allocated; returns code.
    int store(int code, point move);

private:
    cached_result *record = nullptr;
    bool found = false;
};

} // namespace stonewit
