// A table that patc compiled (fixtures/test.db): its order, its masks and
// edges at work in the matcher, and its constraints.
#include "analysis/dragon.h"
#include "board/trace.h"
#include "diagram.h"
#include "helpers.h"
#include "test_db.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {

int fixture_helper(const pattern_rec *, int, int, int, int) { return 7; }

namespace {

struct report {
    int i, j, transformation;
    friend bool operator==(const report &, const report &) = default;
};

const char *wanted_name;
std::vector<report> reports;

int record_report(int i, int j, int, const pattern_rec *pattern, int transformation)
{
    if (std::strcmp(pattern->name, wanted_name) == 0)
        reports.push_back({i, j, transformation});
    return 0;
}

// Where the named pattern of test_db matches for WHITE, at every stone.
std::vector<report> matches_of(const char *name)
{
    wanted_name = name;
    reports.clear();
    prepare_pattern_matching();
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY)
                match_patterns(i, j, record_report, WHITE, 0, test_db);
    return reports;
}

void position(const char *diagram)
{
    testing::setup_position(diagram);
    for (auto &row : dragon)
        for (dragon_data &d : row)
            d.status = d.safety = UNKNOWN;
}

TEST(CompiledTable, IsSortedByValueBoundAndEnded)
{
    std::vector<std::string> names;
    int k = 0;
    for (; test_db[k].elements != nullptr; k++)
        names.push_back(test_db[k].name);
    EXPECT_EQ(names, (std::vector<std::string>{"T5", "T2", "T1", "T4", "T3", "T6"}));
    EXPECT_EQ(test_db[k].name, nullptr);
    EXPECT_EQ(test_db[0].helper, &fixture_helper);
    EXPECT_STREQ(test_db_notes[0].helper, "fixture_helper");
}

TEST(CompiledTable, FindsAnEdgePatternOnTheSecondLineOfEverySide)
{
    // T1: our second-line stone above an empty first-line point; a stone on
    // the third line does not fit.
    position(". . . . . . . . .\n"
             ". . . . O . . . .\n"
             ". . . . . . . . .\n"
             ". . . . . . . . .\n"
             ". O . . . . . O .\n"
             ". . . . . . . . .\n"
             ". . . . O . . . .\n"
             ". . . . O . . . .\n"
             ". . . . . . . . .\n");
    EXPECT_EQ(test_pattern("T1").transform_count, 4);
    EXPECT_EQ(matches_of("T1"), (std::vector<report>{{1, 4, 2}, {4, 1, 1}, {4, 7, 3}, {7, 4, 0}}));
}

TEST(CompiledTable, ConstraintDecidesTheMatch)
{
    // T2: the atari from below on a stone with exactly two liberties.
    position(". . . . .\n"
             ". . . . .\n"
             ". . X . .\n"
             ". . O . .\n"
             ". . . . .\n");
    EXPECT_TRUE(matches_of("T2").empty()); // three liberties
    position(". . . . .\n"
             ". . . . .\n"
             ". O X . .\n"
             ". . O . .\n"
             ". . . . .\n");
    EXPECT_EQ(matches_of("T2"), (std::vector<report>{{2, 2, 0}, {2, 2, 4}}));
}

TEST(CompiledTable, ConstraintReadsTheDragonTable)
{
    // T4: our hane at the head of an opponent stone that is critical.
    struct Case {
        int status, safety;
        std::size_t matches;
    };
    const Case cases[] = {
        {ALIVE, CRITICAL, 2}, {UNKNOWN, CRITICAL, 2}, {DEAD, CRITICAL, 0}, {ALIVE, ALIVE, 0}};
    for (const Case &c : cases) {
        position(". . . . .\n. O X . .\n. . . . .\n. . . . .\n. . . . .\n");
        dragon[1][2].status = c.status;
        dragon[1][2].safety = c.safety;
        EXPECT_EQ(matches_of("T4").size(), c.matches) << c.status << " " << c.safety;
    }
}

// How many liberty counts the call made.
int approxlib_calls(const std::function<void()> &call)
{
    const unsigned saved = trace_mask;
    trace_mask = 2;
    ::testing::internal::CaptureStderr();
    call();
    const std::string traced = ::testing::internal::GetCapturedStderr();
    trace_mask = saved;
    int count = 0;
    for (std::size_t at = traced.find("approxlib("); at != std::string::npos;
         at = traced.find("approxlib(", at + 1))
        count++;
    return count;
}

TEST(CompiledTable, ConstraintEvaluatesLeftToRightAndEachTestOnce)
{
    // T3, with our anchor at (2, 1) and the move at (2, 2):
    //   A or B and C or A, with A: approxlib(b, opp) == 1 (b above the anchor),
    //   B: approxlib(c, opp) == 1 (c above the move), C: approxlib(*, own) == 1.
    struct Case {
        const char *what, *diagram;
        int result, calls;
    };
    const Case cases[] = {
        {"A holds: nothing else is asked",
         ". O . . .\nO X . . .\n. O . . .\n. . . . .\n. . . . .\n", 1, 1},
        {"A and B fail: C is skipped, A is not asked again",
         ". . . . .\n. X . . .\n. O . . .\n. . . . .\n. . . . .\n", 0, 2},
        {"A fails, B holds, C fails: A is not asked again",
         ". . O . .\n. O X O .\n. O . . .\n. . . . .\n. . . . .\n", 0, 3},
    };
    const pattern_rec &t3 = test_pattern("T3");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        position(c.diagram);
        int result = -1;
        EXPECT_EQ(approxlib_calls([&] { result = t3.constraint(&t3, 0, 2, 2, WHITE); }), c.calls);
        EXPECT_EQ(result, c.result);
    }
}

} // namespace
} // namespace stonewit
