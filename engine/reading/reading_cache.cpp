/*
 * Remembers answers of the reading routines so that a question repeated in the same position need
 * not be read again. A cached_question asks lookup_reading_cache, which finds or adds the current
 * position, reduces the stone to its string's origin, and finds or adds a result record; the
 * routine then returns the stored answer or reads and stores a new one. Positions hang in hash
 * buckets and results hang on positions, linked by array indices. Records are handed out in order
 * by two counters until the arrays are full, and clearing resets those counters. Without an
 * allocated table, the same paths run on one of zero capacity.
 */
#include "reading/reading_cache.h"

#include "board/strings.h"
#include "board/trace.h"
#include "reading/depth_limits.h"

#include <algorithm>
#include <cstdlib>

namespace stonewit {

// Bits 5, 6 and 7 are set: 0x20 + 0x40 + 0x80 = 0xE0.
unsigned cached_routines = 0xE0;
float cache_budget_mb = 32.0F;

namespace {

reading_cache *created_cache = nullptr;
// Its arrays are null, so every path must test the bucket count or a capacity before touching
// them.
reading_cache zero_capacity_cache{0, nullptr, 0, nullptr, 0, 0, nullptr, 0};

mark_array origin_marks{{}, 255};

uint32_t result_key(int routine, int i, int j)
{
    // One byte per field: routine 5 at (3, 4) with stack depth 2 gives 0x05030402. The depth is
    // taken from the global at the time of the call, so adding and finding must happen at the same
    // depth.
    return static_cast<uint32_t>(routine) << 24 | static_cast<uint32_t>(i) << 16 |
           static_cast<uint32_t>(j) << 8 | static_cast<uint32_t>(stack_depth);
}

uint32_t result_value(int code, point move)
{
    // The masks matter for a move of "none": a row of -1 would otherwise set all the high bits and
    // destroy the code. Code 1 with move (3, 4) gives 0x010304.
    return static_cast<uint32_t>(code) << 16 | (static_cast<uint32_t>(move.i) & 0xFF) << 8 |
           (static_cast<uint32_t>(move.j) & 0xFF);
}

template <class T> T *allocate(int count)
{
    return static_cast<T *>(
        std::malloc(sizeof(T) * static_cast<std::size_t>(count > 0 ? count : 1)));
}

} // namespace

cache_capacity capacity_for_budget(float budget_mb)
{
    float bytes = budget_mb * 1048576.0F;
    // A position takes 132 bytes and its 1.4 results take 12 each: 132 + 16.8 = 148.8. The buckets
    // come on top of that. A budget of 32 gives 225500 positions, 338250 buckets and 315700
    // results.
    auto positions = static_cast<float>(bytes * 0.006720430107526881); // 1 / 148.8
    return {static_cast<int>(positions * 1.5), static_cast<int>(positions),
            static_cast<int>(positions * 1.4)};
}

reading_cache *create_reading_cache(int bucket_count, int position_capacity, int result_capacity)
{
    if (!keys_ready)
        init_position_keys();
    if (bucket_count < 0 || position_capacity < 0 || result_capacity < 0)
        return nullptr;
    auto *cache = allocate<reading_cache>(1);
    if (cache == nullptr)
        return nullptr;
    *cache = {bucket_count, nullptr, position_capacity, nullptr, 0, result_capacity, nullptr, 0};
    cache->buckets = allocate<int32_t>(bucket_count);
    if (cache->buckets != nullptr)
        cache->positions = allocate<cached_position>(position_capacity);
    if (cache->positions != nullptr)
        cache->results = allocate<cached_result>(result_capacity);
    // Each array is allocated only if the one before it succeeded, so this single test catches a
    // failure at any step. The pointers not reached are still null, which lets free_reading_cache
    // release a partly built cache.
    if (cache->results == nullptr) {
        free_reading_cache(cache);
        return nullptr;
    }
    // Only the buckets need a starting value; positions and results are filled in as they are
    // handed out.
    std::fill_n(cache->buckets, bucket_count, NO_RECORD);
    return cache;
}

void free_reading_cache(reading_cache *cache)
{
    if (cache == nullptr)
        return;
    std::free(cache->results);
    std::free(cache->positions);
    std::free(cache->buckets);
    std::free(cache);
}

void clear_reading_cache(reading_cache &cache)
{
    // Only buckets that a stored position hashed to hold a record, so emptying
    // those is emptying them all, at a cost of the positions used rather than of
    // the whole table.
    for (int32_t k = 0; k < cache.positions_used; k++)
        cache.buckets[cache.positions[k].key.hash % static_cast<uint32_t>(cache.bucket_count)] =
            NO_RECORD;
    // Must follow the loop above, which uses this count to find the occupied buckets.
    cache.positions_used = 0;
    cache.results_used = 0;
}

cached_position *find_position(reading_cache &cache, const position_key &key)
{
    // Avoids a remainder by zero and a null bucket array on the zero-capacity table.
    if (cache.bucket_count == 0)
        return nullptr;
    int32_t index = cache.buckets[key.hash % static_cast<uint32_t>(cache.bucket_count)];
    while (index != NO_RECORD) {
        cached_position &position = cache.positions[index];
        // Different hashes can share a bucket: with 10 buckets, 13 and 23 both land in bucket 3.
        // Comparing the hash first skips most full comparisons, and same_position settles equal
        // hashes.
        if (position.key.hash == key.hash && same_position(position.key, key))
            return &position;
        index = position.next;
    }
    return nullptr;
}

namespace {

// Stores a position that find_position did not find; null when the positions
// are exhausted.
cached_position *add_position(reading_cache &cache, const position_key &key)
{
    if (cache.positions_used >= cache.position_capacity || cache.bucket_count == 0)
        return nullptr;
    int32_t index = cache.positions_used++;
    int32_t &bucket = cache.buckets[key.hash % static_cast<uint32_t>(cache.bucket_count)];
    cached_position &position = cache.positions[index];
    position.key = key;
    position.results = NO_RECORD;
    // Saves the old head before the bucket is overwritten. If the bucket held 4 and the new index
    // is 9, the chain becomes 9, then 4.
    position.next = bucket;
    bucket = index;
    return &position;
}

} // namespace

cached_position *find_or_add_position(reading_cache &cache, const position_key &key)
{
    cached_position *found = find_position(cache, key);
    return found != nullptr ? found : add_position(cache, key);
}

cached_result *find_cached_result(reading_cache &cache, const cached_position &position,
                                  int routine, int i, int j)
{
    uint32_t key = result_key(routine, i, j);
    for (int32_t index = position.results; index != NO_RECORD; index = cache.results[index].next)
        if (cache.results[index].key == key)
            return &cache.results[index];
    return nullptr;
}

cached_result *add_cached_result(reading_cache &cache, cached_position &position, int routine,
                                 int i, int j)
{
    if (cache.results_used >= cache.result_capacity)
        return nullptr;
    int32_t index = cache.results_used++;
    cached_result &result = cache.results[index];
    result.key = result_key(routine, i, j);
    // Until a real answer is stored, the record reads as code 0, so whoever receives a fresh
    // record has to fill it.
    result.value = 0;
    result.next = position.results;
    position.results = index;
    return &result;
}

point string_origin(int i, int j)
{
    if (board[i][j] != EMPTY) {
        follow_board();
        return string_origin_of_stone(i, j);
    }
    // An empty point: the origin of its region of empty points.
    // Every stone is marked when it is queued, so the queue never holds more
    // than the points of the board.
    static point pending[MAX_POINTS];
    int generation = next_generation(origin_marks);
    const auto mark = static_cast<unsigned char>(generation);
    const unsigned char colour = board[i][j];
    point origin{i, j};
    int count = 0;
    origin_marks.cell[i][j] = mark;
    pending[count++] = {i, j};
    while (count > 0) {
        point p = pending[--count];
        // Row decides before column: (2, 5) comes before (3, 1), and (2, 1) before (2, 5).
        if (p.i < origin.i || (p.i == origin.i && p.j < origin.j))
            origin = p;
        const point neighbours[4] = {
            {p.i - 1, p.j}, {p.i + 1, p.j}, {p.i, p.j - 1}, {p.i, p.j + 1}};
        for (point n : neighbours)
            if (on_board(n.i, n.j) && origin_marks.cell[n.i][n.j] != mark &&
                board[n.i][n.j] == colour) {
                origin_marks.cell[n.i][n.j] = mark;
                pending[count++] = n;
            }
    }
    return origin;
}

bool set_up_reading_cache()
{
    // The budget is read only while no table exists; a later change takes effect after
    // release_reading_cache. A failed creation leaves the pointer null, so the next call tries
    // again.
    if (created_cache == nullptr) {
        cache_capacity capacity = capacity_for_budget(cache_budget_mb);
        created_cache = create_reading_cache(capacity.bucket_count, capacity.position_capacity,
                                             capacity.result_capacity);
        if (created_cache == nullptr)
            trace("no memory for the reading cache: reading without one\n");
    }
    return created_cache != nullptr;
}

void release_reading_cache()
{
    free_reading_cache(created_cache);
    // Back to null, so that current_reading_cache falls back to the zero-capacity table instead of
    // returning freed memory.
    created_cache = nullptr;
}

reading_cache &current_reading_cache()
{
    return created_cache != nullptr ? *created_cache : zero_capacity_cache;
}

bool lookup_reading_cache(int routine, int &i, int &j, cached_result *&record)
{
    reading_cache &cache = current_reading_cache();
    record = nullptr;
    cached_position *position = find_position(cache, board_key);
    if (position != nullptr) {
        trace("We found position %d in the hash table...\n", static_cast<int>(board_key.hash));
    } else {
        position = add_position(cache, board_key);
        if (position != nullptr)
            trace("Created position %d in the hash table...\n", static_cast<int>(board_key.hash));
    }
    if (position == nullptr)
        return false;

    // Done before the result search so that every stone of a string leads to the same key. The
    // caller's i and j change too, even when no result is found.
    point origin = string_origin(i, j);
    i = origin.i;
    j = origin.j;
    record = find_cached_result(cache, *position, routine, i, j);
    if (record != nullptr)
        return true;

    trace("...but no previous result for routine %d and (%m)...", routine, i, j);
    if (stack_depth > depth_limit)
        return false;
    record = add_cached_result(cache, *position, routine, i, j);
    if (record != nullptr)
        trace("%o...so we allocate a new one.\n");
    else
        trace("%o...and unfortunately there was no room for one.\n");
    return false;
}

cached_question::cached_question(int routine, int &i, int &j)
{
    // When either test fails, the members keep their defaults: the question counts as unanswered
    // and store writes nothing. Routine 5 tests 0x20 and passes with the default mask; routine 0
    // tests 0x01 and does not.
    if (stack_depth <= depth_limit && (cached_routines & (1U << routine)) != 0)
        found = lookup_reading_cache(routine, i, j, record);
}

int cached_question::answer(int *move_i, int *move_j) const
{
    // Valid only after answered() is true, since record may be null otherwise. With code 0 the
    // outputs are left untouched.
    int code = static_cast<int>(record->value >> 16 & 0xFF);
    if (code != 0) {
        if (move_i != nullptr)
            *move_i = static_cast<int>(record->value >> 8 & 0xFF);
        if (move_j != nullptr)
            *move_j = static_cast<int>(record->value & 0xFF);
    }
    return code;
}

int cached_question::store(int code, point move)
{
    // A record that was found keeps its value. The pointer stays good while deeper reading adds
    // records, because the result array never moves.
    if (!found && record != nullptr)
        record->value = result_value(code, move);
    return code;
}

} // namespace stonewit
