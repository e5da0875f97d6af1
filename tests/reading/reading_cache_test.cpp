// The reading cache: capacities, the table, string origins and the lookup
// protocol as the reading routines see it.
#include "board/board.h"
#include "diagram.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <set>

namespace stonewit {
namespace {

using testing::ask;
using testing::setup_position;

TEST(CacheCapacity, FollowsTheBudget)
{
    struct Case {
        float budget_mb;
        cache_capacity expected;
    };
    const Case cases[] = {
        {0.5F, {5285, 3523, 4932}},
        {1.0F, {10570, 7046, 9865}},
        {32.0F, {338250, 225500, 315700}},
    };
    // The expected figures keep about 1.5 buckets and 1.4 results per position. Each is cut down
    // to a whole number from the uncut position count: at 1 MB, 7046 times 1.4 is 9864.4, yet 9865
    // results are expected, so working from the already cut 7046 would fail here.
    for (const Case &c : cases) {
        cache_capacity got = capacity_for_budget(c.budget_mb);
        EXPECT_EQ(got.bucket_count, c.expected.bucket_count) << c.budget_mb;
        EXPECT_EQ(got.position_capacity, c.expected.position_capacity) << c.budget_mb;
        EXPECT_EQ(got.result_capacity, c.expected.result_capacity) << c.budget_mb;
    }
}

// Computes the key from the stones now on the board into a local, so a test can collect keys of
// several positions while the global board_key stays out of it.
position_key key_of_current_board()
{
    position_key key;
    compute_position_key(key);
    return key;
}

TEST(CacheTable, StoresUntilFullAndForgetsOnClearing)
{
    // Room for two positions and two results, so the third of either is the one refused.
    reading_cache *cache = create_reading_cache(3, 2, 2);
    ASSERT_NE(cache, nullptr);

    setup_position(". . .\n . X .\n . . .");
    const position_key first = key_of_current_board();
    // Written straight into the board, without play or capture. One more white stone is enough to
    // give a new key, which makes three distinct positions from one diagram.
    board[0][0] = WHITE;
    const position_key second = key_of_current_board();
    board[0][1] = WHITE;
    const position_key third = key_of_current_board();

    cached_position *a = find_or_add_position(*cache, first);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(find_position(*cache, first), a);
    EXPECT_EQ(find_or_add_position(*cache, first), a) << "a known position is not stored twice";
    cached_position *b = find_or_add_position(*cache, second);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(find_or_add_position(*cache, third), nullptr) << "positions exhausted";
    EXPECT_EQ(find_position(*cache, third), nullptr);

    cached_result *r = add_cached_result(*cache, *a, ATTACK2_ROUTINE, 1, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(find_cached_result(*cache, *a, ATTACK2_ROUTINE, 1, 1), r);
    // Position, routine and point all belong to the question: another routine on the same position
    // misses, and so does the same routine and point on the other position.
    EXPECT_EQ(find_cached_result(*cache, *a, ATTACK3_ROUTINE, 1, 1), nullptr);
    EXPECT_EQ(find_cached_result(*cache, *b, ATTACK2_ROUTINE, 1, 1), nullptr);
    EXPECT_NE(add_cached_result(*cache, *b, ATTACK2_ROUTINE, 1, 1), nullptr);
    // The two results are shared by the whole table. One went to a and one to b, so a gets no
    // second one although it holds a single result itself.
    EXPECT_EQ(add_cached_result(*cache, *a, ATTACK3_ROUTINE, 1, 1), nullptr) << "results exhausted";

    clear_reading_cache(*cache);
    EXPECT_EQ(find_position(*cache, first), nullptr);
    // The third position was refused when the table was full; that it fits now shows that clearing
    // gives the room back as well as hiding the old entries.
    EXPECT_NE(find_or_add_position(*cache, third), nullptr);
    free_reading_cache(cache);
}

TEST(CacheTable, AZeroCapacityTableStoresNothing)
{
    // Even with no buckets, positions or results the caller gets a real object, which can be
    // searched, cleared and freed like a larger one.
    reading_cache *cache = create_reading_cache(0, 0, 0);
    ASSERT_NE(cache, nullptr);
    setup_position(". . .\n . X .\n . . .");
    EXPECT_EQ(find_or_add_position(*cache, board_key), nullptr);
    clear_reading_cache(*cache);
    free_reading_cache(cache);
}

TEST(StringOrigin, IsTheTopmostThenLeftmostStone)
{
    // The row decides before the column: (2, 1) lies further left than (1, 3), but (1, 3) is
    // higher and so is the origin from whichever stone the search starts.
    setup_position(R"(
        . . . . . .
        . . . X . .
        . X X X . .
        . X . X X .
        . X X . . .
        . . . . . .)");
    for (point p : {point{1, 3}, point{2, 1}, point{3, 4}, point{4, 2}})
        EXPECT_EQ(string_origin(p.i, p.j), (point{1, 3}));
}

TEST(StringOrigin, FloodsAStringCoveringTheWholeBoard)
{
    // The eleven even rows give 11 * 21 = 231 stones and the ten odd rows one joining stone each.
    // From (20, 20) the flood must follow the snake through all 241 to reach (0, 0), so its
    // working storage has to hold a string of that length.
    testing::setup_empty_board(21);
    // A snake over every other row, joined at alternating ends: 241 stones.
    for (int i = 0; i < 21; i++)
        for (int j = 0; j < 21; j++)
            if (i % 2 == 0 || j == (i % 4 == 1 ? 20 : 0))
                board[i][j] = BLACK;
    // The loop wrote to the board directly, so the key has to be brought in line with the stones
    // by hand.
    compute_position_key(board_key);
    EXPECT_EQ(string_origin(20, 20), (point{0, 0}));
    EXPECT_EQ(string_origin(11, 0), (point{0, 0}));
}

// Every test starts from an empty cache, with the default mask and limits.
class Cache : public ::testing::Test {
protected:
    // Results left by an earlier test could answer a question here and turn an expected node count
    // above zero into zero.
    void SetUp() override { clear_reading_cache(current_reading_cache()); }
    void TearDown() override
    {
        // Tests below widen this mask, set depth_limit to 0 and release the cache. Restoring here
        // rather than at the end of each test also covers a test that stops at a failed ASSERT.
        cached_routines = 0xE0;
        apply_depth_settings();
        set_up_reading_cache();
    }

    // Asks the question and returns by how much node_count grew; the answer itself is dropped.
    // Zero means that no node was read, so the result came from the cache. Asking also fills the
    // cache, so the order of calls within a test matters.
    static int nodes_for(const char *question)
    {
        int before = node_count;
        ask(question);
        return node_count - before;
    }
};

// White's three stones are caught in a ladder; attack_string hands them to
// attack2, which is cached.
const char *const ladder = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . X O X . . . .
    . . O O X . . . .
    . . . X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

TEST_F(Cache, AQuestionThroughAnyStoneHitsTheResultStoredAtTheOrigin)
{
    setup_position(ladder);
    EXPECT_EQ(ask("attack C5"), "1 B5");
    reading_cache &cache = current_reading_cache();
    cached_position *position = find_position(cache, board_key);
    ASSERT_NE(position, nullptr);
    // The question named C5, which is (4, 2), but the string's topmost stone is D6, row 9 - 6 = 3
    // and column 3, and the result is looked for there.
    const cached_result *result = find_cached_result(cache, *position, ATTACK2_ROUTINE, 3, 3);
    ASSERT_NE(result, nullptr) << "stored under the origin D6";
    // The code sits from bit 16 up, the row from bit 8 and the column in the lowest bits. B5 is
    // row 9 - 5 = 4, column 1, so the value is 65536 + 1024 + 1 = 66561.
    EXPECT_EQ(result->value, (1U << 16) | (4U << 8) | 1U) << "code 1, move B5";

    for (const char *question : {"attack D6", "attack D5", "attack C5"}) {
        EXPECT_EQ(nodes_for(question), 0) << question;
        EXPECT_EQ(ask(question), "1 B5") << question;
    }
}

TEST_F(Cache, TheSameStonesReachedInAnotherOrderShareOnePosition)
{
    setup_position(ladder);
    ASSERT_TRUE(push_move(0, 0, BLACK, "test"));
    ASSERT_TRUE(push_move(0, 8, WHITE, "test"));
    EXPECT_GT(nodes_for("attack D6"), 0);
    // Taken after the reading, so it includes the positions stored on the way. An equal count
    // later shows that the other move order added no record.
    const int positions = current_reading_cache().positions_used;
    pop_move();
    pop_move();

    ASSERT_TRUE(push_move(0, 8, WHITE, "test"));
    ASSERT_TRUE(push_move(0, 0, BLACK, "test"));
    EXPECT_EQ(nodes_for("attack D6"), 0);
    EXPECT_EQ(current_reading_cache().positions_used, positions);
    pop_move();
    pop_move();
}

TEST_F(Cache, AnotherStackDepthIsAnotherQuestion)
{
    setup_position(ladder);
    EXPECT_GT(nodes_for("attack D6"), 0);
    const cached_position *position = find_position(current_reading_cache(), board_key);

    // The point (board_size, board_size) lies off the board and stands for a pass: the stones stay
    // as they are while the stack grows by one. The position record is therefore shared, and the
    // depth alone separates the results.
    ASSERT_TRUE(push_move(board_size, board_size, BLACK, "pass"));
    EXPECT_EQ(find_position(current_reading_cache(), board_key), position) << "same position";
    EXPECT_GT(nodes_for("attack D6"), 0) << "but not asked at this depth before";
    EXPECT_EQ(nodes_for("attack D6"), 0);
    pop_move();

    EXPECT_EQ(nodes_for("attack D6"), 0) << "the answer at depth 0 is still there";
}

TEST_F(Cache, AnotherKoPointIsAnotherPosition)
{
    setup_position(R"(
        . . . . . . .
        . . . O . . .
        . . X O X X .
        . X O . O . X
        . . X O X X .
        . . . O . . .
        . . . . . . .)");
    // Black's stone at D4 takes the single white stone at C4 and is left with C4 as its one
    // liberty, which makes the ko.
    place_stone(3, 3, BLACK); // takes the ko at C4
    ASSERT_NE(ko_point, NO_POINT);
    // D6 has three liberties: attack3, which is cached.
    EXPECT_GT(nodes_for("attack D6"), 0);
    EXPECT_EQ(nodes_for("attack D6"), 0);

    place_stone(board_size, board_size, WHITE); // a pass: same stones, no ko point
    ASSERT_EQ(ko_point, NO_POINT);
    // The miss is already at the position: the ko point is part of the key, unlike the stack
    // depth, which separates results under one position.
    EXPECT_EQ(find_position(current_reading_cache(), board_key), nullptr);
    EXPECT_GT(nodes_for("attack D6"), 0);
}

TEST_F(Cache, AStoredFailureIsReturnedWithoutTouchingTheMoveOutputs)
{
    setup_position(R"(
        . . . . . . .
        . . . . . . .
        . . . X . . .
        . . X O . . .
        . . X O . . .
        . . . . . . .
        . . . . . . .)");
    // Three liberties and room to run: attack3 fails.
    int move_i = 77;
    int move_j = 77;
    // The value 77 is no point of this board, so a write to either output would show. The second
    // call names the other stone of the same string and must find the result stored by the first.
    EXPECT_EQ(attack_string(3, 3, &move_i, &move_j), READ_FAIL);
    int before = node_count;
    EXPECT_EQ(attack_string(4, 3, &move_i, &move_j), READ_FAIL);
    EXPECT_EQ(node_count, before) << "answered from the cache";
    EXPECT_EQ(move_i, 77);
    EXPECT_EQ(move_j, 77);
}

std::set<int> cached_routine_numbers()
{
    const reading_cache &cache = current_reading_cache();
    std::set<int> routines;
    // The routine number is kept in the key from bit 24 up. The loop stops at results_used because
    // later slots hold no result, and the set merges repeated routines.
    for (int k = 0; k < cache.results_used; k++)
        routines.insert(static_cast<int>(cache.results[k].key >> 24));
    return routines;
}

TEST_F(Cache, ByDefaultOnlyAttack2Attack3AndDefend4AreCached)
{
    // Reading the broken ladder passes through every defence routine.
    setup_position(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    ask("attack D6");
    ask("defend D6");
    std::set<int> routines = cached_routine_numbers();
    // Without this check the loop below would pass on an empty cache.
    EXPECT_FALSE(routines.empty());
    for (int routine : routines)
        EXPECT_TRUE(routine == ATTACK2_ROUTINE || routine == ATTACK3_ROUTINE ||
                    routine == DEFEND4_ROUTINE)
            << routine;

    // Results kept from the first half could answer inner questions at once, and the reading might
    // then never reach the routines that the wider mask lets in.
    clear_reading_cache(current_reading_cache());
    cached_routines = 0xFF;
    EXPECT_EQ(ask("attack D6"), "0");
    EXPECT_EQ(ask("defend D6"), "1 D4");
    routines = cached_routine_numbers();
    EXPECT_TRUE(routines.count(ATTACK_STRING_ROUTINE));
    EXPECT_TRUE(routines.count(DEFEND_STRING_ROUTINE));
    EXPECT_TRUE(routines.count(DEFEND1_ROUTINE));
}

TEST_F(Cache, NothingIsLookedUpOrStoredDeeperThanTheDepthLimit)
{
    setup_position(ladder);
    depth_limit = 0;
    // The pass brings the stack to depth 1, beyond the limit of 0, and whatever is read below it
    // is deeper still, so both counters stay at zero.
    ASSERT_TRUE(push_move(board_size, board_size, BLACK, "pass"));
    ask("attack D6");
    EXPECT_EQ(current_reading_cache().positions_used, 0);
    EXPECT_EQ(current_reading_cache().results_used, 0);
    pop_move();
}

TEST_F(Cache, WithoutACacheReadingGivesTheSameAnswersAndStoresNothing)
{
    setup_position(ladder);
    const std::string attack = ask("attack D6");
    const std::string defence = ask("defend C5");

    // After the release current_reading_cache() still returns an object, now without capacity, so
    // reading code can go on asking it.
    release_reading_cache();
    EXPECT_EQ(current_reading_cache().position_capacity, 0);
    int i = 4;
    int j = 2;
    cached_result *record = nullptr;
    // A miss with a null record means there is nowhere to store the answer, so a caller must check
    // the pointer before filling it.
    EXPECT_FALSE(lookup_reading_cache(ATTACK2_ROUTINE, i, j, record));
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ((point{i, j}), (point{4, 2})) << "no position record: the point stays";

    EXPECT_EQ(ask("attack D6"), attack);
    EXPECT_EQ(ask("defend C5"), defence);
    // D6 was asked just above; had anything been stored, this count would be zero.
    EXPECT_GT(nodes_for("attack D6"), 0) << "read again";

    EXPECT_TRUE(set_up_reading_cache());
    EXPECT_GT(current_reading_cache().position_capacity, 0);
}

TEST_F(Cache, TheLookupNamesTheStringByItsOrigin)
{
    setup_position(ladder);
    int i = 4;
    int j = 2;
    cached_result *record = nullptr;
    // The point goes in by reference and comes back as the origin, so a caller reads on from the
    // same stone whichever one was asked about. False with a record means the answer is still to
    // be worked out and written there.
    EXPECT_FALSE(lookup_reading_cache(ATTACK2_ROUTINE, i, j, record));
    EXPECT_EQ((point{i, j}), (point{3, 3}));
    ASSERT_NE(record, nullptr) << "a fresh record to fill";
    record->value = 1U << 16;

    // The first lookup moved i and j to the origin. They are set to another stone of the string so
    // that the hit depends on the origin being found again.
    i = 4;
    j = 3;
    cached_result *again = nullptr;
    EXPECT_TRUE(lookup_reading_cache(ATTACK2_ROUTINE, i, j, again));
    EXPECT_EQ(again, record);
}

} // namespace
} // namespace stonewit
