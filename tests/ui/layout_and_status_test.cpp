// The layout table, taps mapped to points, and the status texts of the three families.
#include "ui_fixture.h"

#include "status_line.h"

namespace stonewit::test {
namespace {

using namespace ui;

// A tap in window pixels and the point it must select, NO_POINT when it selects nothing.
struct tap_case {
    int x, y;
    point expected;
};

TEST(PointFromPixel, Type0On19x19SelectsTheNearestCrossingAndNothingOffTheBoard)
{
    reset_ui_state();
    // Lines are 8 pixels apart, and a crossing takes taps from 4 pixels before it to 3 after it.
    // Column 0 at 15 thus covers 11 to 18: 19 is as near to 15 as to 23 and goes to column 1,
    // while 10 is off the board. At the far edge, 162 is 159 + 3 and 163 is off.
    const tap_case cases[] = {
        {18, 15, {0, 0}},     {19, 12, {1, 0}},     {11, 12, {0, 0}}, {10, 12, NO_POINT},
        {162, 159, {18, 18}}, {163, 159, NO_POINT}, {15, 8, {0, 0}},  {15, 7, NO_POINT},
    };
    for (const tap_case &c : cases)
        EXPECT_EQ(point_from_pixel(c.x, c.y), c.expected) << "tap at " << c.x << ", " << c.y;
    // The lines run from 15 to 159 across and from 12 to 156 down.
    EXPECT_EQ(pixel_x(0), 15);
    // 18 gaps of 8 pixels: 15 + 144 = 159, and down the board 12 + 144 = 156.
    EXPECT_EQ(pixel_x(18), 159);
    EXPECT_EQ(pixel_y(0), 12);
    EXPECT_EQ(pixel_y(18), 156);
}

TEST(ComputeLayout, Type1On9x9PutsTheLastPointAt172And172)
{
    reset_ui_state();
    display_size = 9;
    compute_layout(1);
    EXPECT_EQ(pixel_x(8), 172);
    EXPECT_EQ(pixel_y(8), 172);
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(point_from_pixel(172, 172), (point{8, 8}));
    // Types outside 1 to 5 are laid out as type 0.
    compute_layout(7);
    // display_size is still 9, so the spacing is 18 rather than the 8 of the 19 x 19 board.
    EXPECT_EQ(layout.spacing, 18);
    EXPECT_EQ(layout.x0, 15);
    EXPECT_EQ(layout.y0, 11);
}

// The type decides how the text is broken into lines; against_computer decides whether the counts
// are labelled cpu and you or B and W.
struct status_case {
    int type;
    bool against_computer;
    int kind;
    const wchar_t *expected;
};

TEST(StatusText, EachKindInEachFamily)
{
    // Types 0, 2 and 4 expect one line, type 1 two or three, and types 3 and 5 three short ones.
    // On one line, a move has a semicolon between the counts, a pass or an undo a comma. Kind 10
    // matches no status and gives an empty text.
    const status_case cases[] = {
        {0, true, STATUS_WELCOME, L"Welcome to Stonewit!"},
        {1, true, STATUS_WELCOME, L"Welcome to\n\rStonewit!"},
        {3, true, STATUS_WELCOME, L"Welcome\n\rto\n\rStonewit!"},
        {0, true, STATUS_COMPUTER_MOVED, L"(D-16) cpu:2; you:0"},
        {2, true, STATUS_USER_TAPPED, L"(D-16) cpu:2; you:0"},
        {1, true, STATUS_USER_KEYED, L"(D-16)\n\rcpu:2\n\ryou:0"},
        {3, false, STATUS_COMPUTER_MOVED, L"(D-16)\n\rB:0\n\rW:2"},
        {0, true, STATUS_COMPUTER_PASSED, L"(pass) cpu:2, you:0"},
        {5, false, STATUS_USER_PASSED, L"(pass)\n\rB:0\n\rW:2"},
        {4, true, STATUS_UNDONE, L"(UNDO) cpu:2, you:0"},
        {3, false, STATUS_UNDONE, L"(UNDO)\n\rB:0\n\rW:2"},
        {0, true, STATUS_CONFIRM_DEAD, L"OK? If yes: Edit>Pass"},
        {1, true, STATUS_CONFIRM_DEAD, L"OK? If yes:\n\rEdit>Pass"},
        {3, true, STATUS_CONFIRM_DEAD, L"OK?\nIf yes:\n\rEdit>Pass"},
        {0, true, STATUS_SCORE, L"Congrats! B:45.0, W:38.5"},
        {1, false, STATUS_SCORE, L"Score:\n\rB:45.0\n\rW:38.5"},
        {0, true, 10, L""},
    };
    for (const status_case &c : cases) {
        // The globals are set afresh for each row, so no row depends on the one before it.
        reset_ui_state();
        resolution_type = c.type;
        vs_computer = c.against_computer;
        status_kind = c.kind;
        // Column 3 is D, and row 3 from the top is 19 - 3 = 16 from the bottom: "D-16".
        shown_move = {3, 3};
        // The computer (White) took two black stones.
        shown_first = c.against_computer ? 2 : 0;
        // The first count is the computer's or Black's, the second the user's or White's, so the
        // same two captures change places with the mode.
        shown_second = c.against_computer ? 0 : 2;
        black_score = 45.0f;
        white_score = 38.5f;
        EXPECT_EQ(std::wstring(format_status()), c.expected)
            << "type " << c.type << ", kind " << c.kind;
    }
}

// The letter counts I, unlike the board notation of vertex: column 16 is Q here but R there.
TEST(StatusText, TheMoveNamesTheScreenColumnLetterWithIAndTheRowFromTheBottom)
{
    reset_ui_state();
    status_kind = STATUS_COMPUTER_MOVED;
    shown_move = {16, 3};
    EXPECT_EQ(std::wstring(format_status()), L"(Q-16) cpu:0; you:0");
    shown_move = {8, 0};
    EXPECT_EQ(std::wstring(format_status()), L"(I-19) cpu:0; you:0");
}

// The computer has Black here, so 45.0 to 38.5 is its win; the same scores congratulate a user who
// has Black.
TEST(StatusText, TheVerdictComparesTheComputersScoreWithTheUsers)
{
    reset_ui_state();
    status_kind = STATUS_SCORE;
    computer_colour = BLACK;
    user_colour = WHITE;
    black_score = 45.0f;
    white_score = 38.5f;
    EXPECT_EQ(std::wstring(format_status()), L"I won! B:45.0, W:38.5");
    white_score = 45.0f;
    EXPECT_EQ(std::wstring(format_status()), L"Tie! B:45.0, W:45.0");
}

TEST(StatusText, ThinkingIsOneOfTheFourTexts)
{
    reset_ui_state();
    status_kind = STATUS_THINKING;
    resolution_type = 3;
    const std::wstring texts[] = {L"Stonewit\n\rthinks\n\r...", L"Stonewit\n\rponders\n\r...",
                                  L"Stonewit\n\revaluates\n\r...",
                                  L"Stonewit\n\ris\n\rdeep\n\rin\n\rthought\n\r..."};
    // Each call may give a different text, so several are checked; the test does not ask that all
    // four turn up.
    for (int k = 0; k < 20; k++) {
        std::wstring text = format_status();
        EXPECT_NE(std::find(std::begin(texts), std::end(texts), text), std::end(texts));
    }
}

} // namespace
} // namespace stonewit::test
