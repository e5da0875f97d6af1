// The trace formatter and the point notation.
#include "board/board.h"
#include "board/trace.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit {
namespace {

// Checks point-to-text conversion, the trace format codes, truncation, and the mask that gates
// output to stderr. The tests write the globals board_size and trace_mask directly, so the size is
// saved and restored and the mask ends at 0.
TEST(PointNotation, SkipsTheLetterIAndCountsRowsFromTheBottom)
{
    struct Case {
        int size, i, j;
        const char *text;
    };
    const Case cases[] = {
        {19, 0, 0, "A19"}, {19, 18, 18, "T1"}, {19, 3, 15, "Q16"}, {19, 0, 8, "J19"},
        {19, 18, 7, "H1"}, {21, 0, 20, "V21"}, {9, 8, 0, "A1"},    {19, -1, -1, ""},
        {19, 3, -1, ""},
    };
    int saved = board_size;
    for (const Case &c : cases) {
        board_size = c.size;
        // Room for the longest text, such as "V21": a letter, two digits and the terminator.
        char text[4];
        EXPECT_STREQ(point_text(c.i, c.j, text), c.text) << c.i << "," << c.j;
    }
    board_size = saved;
}

std::string formatted(const char *format, auto... args)
{
    char out[256];
    format_trace(out, sizeof out, format, args...);
    return out;
}

TEST(TraceFormat, UnderstandsItsCodes)
{
    int saved = board_size;
    board_size = 19;
    // %m consumes two ints, row then column, which leaves 42 for %d; row 3 of 19 prints as 19 - 3
    // = 16.
    EXPECT_EQ(formatted("Attacker likes %m with value %d\n", 3, 15, 42),
              "Attacker likes Q16 with value 42\n");
    // %o prints nothing and takes no argument, so "text" goes to %s.
    EXPECT_EQ(formatted("%o continued %s%c", "text", '!'), " continued text!");
    EXPECT_EQ(formatted("none:%m.", -1, -1), "none:.");
    EXPECT_EQ(formatted("extra args are fine: %d", 1, 2, 3), "extra args are fine: 1");
    board_size = saved;
}

TEST(TraceFormat, TruncatesToTheBuffer)
{
    char out[8];
    // The result counts the characters stored without the terminator: 8 - 1 = 7.
    EXPECT_EQ(format_trace(out, sizeof out, "%s", "a long text"), 7U);
    EXPECT_STREQ(out, "a long ");
}

TEST(Trace, CostsNothingAndPrintsNothingWhenOff)
{
    trace_mask = 0;
    ::testing::internal::CaptureStderr();
    trace("hidden %d\n", 1);
    // The return value is 0x200 even though the mask is 0.
    EXPECT_EQ(trace_at(0x200, "hidden too\n"), 0x200);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    trace_mask = 0x200;
    ::testing::internal::CaptureStderr();
    trace_at(0x200, "shown %d\n", 7);
    trace("plain traces need bit 1\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "shown 7\n");
    trace_mask = 0;
}

} // namespace
} // namespace stonewit
