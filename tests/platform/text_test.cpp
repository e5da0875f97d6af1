// DrawTextW inside its rectangle, its line breaks, and wsprintfW.
#include "test_support.h"
#include "text.h"

#include <functional>

namespace stonewit::test {
namespace {

using namespace platform;

// What the next WM_PAINT draws. It is global because a window procedure cannot carry captures;
// while it is empty the window just paints itself white.
std::function<void(HDC)> drawing;

LRESULT text_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // Without a pen, and with the white brush a device context starts with, the rectangle wipes
    // the previous picture, so that ink_on_screen finds only what drawing adds.
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 0, 0, 176, 180);
    if (drawing)
        drawing(dc);
    EndPaint(hwnd, &ps);
    return 0;
}

// The bounds start inside out, so the first pixel found sets all four sides. Right and bottom are
// exclusive: a single pixel at (12, 5) gives {12, 5, 13, 6}. With no ink they stay inside out, and
// inside() would accept them, so check count first.
struct ink {
    int count = 0;
    RECT bounds{1 << 20, 1 << 20, -1, -1};
};

// The pixels of the work area that are not white.
ink ink_on_screen()
{
    ink found;
    for (int y = 0; y < 180; y++)
        for (int x = 0; x < 176; x++)
            if (headless::pixel(x, y) != RGB(255, 255, 255)) {
                found.count++;
                // The type is spelled out because LONG and int arguments would leave std::min
                // nothing single to deduce.
                found.bounds.left = std::min<LONG>(found.bounds.left, x);
                found.bounds.top = std::min<LONG>(found.bounds.top, y);
                found.bounds.right = std::max<LONG>(found.bounds.right, x + 1);
                found.bounds.bottom = std::max<LONG>(found.bounds.bottom, y + 1);
            }
    return found;
}

class text_test : public platform_test {
protected:
    void SetUp() override
    {
        platform_test::SetUp();
        // A skip here leaves SetUp before the window exists. The test body is not run but TearDown
        // still is, which is why it checks window first.
        if (font_path().empty())
            GTEST_SKIP() << "no DejaVu font installed";
        WNDCLASSW wc{};
        wc.lpfnWndProc = text_proc;
        wc.lpszClassName = L"TextWindow";
        RegisterClassW(&wc);
        window = CreateWindowExW(0, L"TextWindow", L"text", WS_VISIBLE, CW_USEDEFAULT, 0,
                                 CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        if (window)
            DestroyWindow(window);
        platform_test::TearDown();
    }
    // Repaints the window with this text and returns the resulting ink. Only the pointer to the
    // text is kept in drawing, so the string must outlive later repaints; literals do.
    ink draw_text(const wchar_t *text, RECT rect, UINT format)
    {
        drawing = [=](HDC dc) {
            // DrawTextW takes a rectangle it may change, while the captured one is const inside
            // the lambda.
            RECT r = rect;
            DrawTextW(dc, text, -1, &r, format);
        };
        // Marks the whole client area for painting; the wait that follows lets the WM_PAINT finish
        // before any pixel is read.
        InvalidateRect(window, nullptr, TRUE);
        EXPECT_TRUE(headless::run_until_idle(5000));
        return ink_on_screen();
    }
    HWND window{};
};

// Touching edges count as inside, which fits bounds and rectangles that both exclude their right
// and bottom.
bool inside(const RECT &inner, const RECT &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST_F(text_test, BottomAlignedTextLiesInTheLowestLineOfItsRectangle)
{
    RECT rect{10, 0, 175, 177};
    ink found = draw_text(L"Welcome to Stonewit!", rect, DT_BOTTOM);
    ASSERT_GT(found.count, 20);
    EXPECT_TRUE(inside(found.bounds, rect));
    // With the bottom at 177 and a line height of 16, for example, no ink may start above row 161.
    EXPECT_GE(found.bounds.top, rect.bottom - system_font_metrics().height);
}

TEST_F(text_test, TextIsClippedToItsRectangle)
{
    // Only 30 by 6 pixels, so the text runs over to the right and its second line falls below;
    // both must be cut off.
    RECT rect{20, 20, 50, 26};
    ink found = draw_text(L"WWWWWWWWWWWWWWWWWWWW\n\rWWWWWWWW", rect, 0);
    ASSERT_GT(found.count, 0);
    EXPECT_TRUE(inside(found.bounds, rect));
}

TEST_F(text_test, EachLineBreakStartsOneNewLine)
{
    int line = system_font_metrics().height;
    // A pair in either order is one break, and so is a lone \n or \r. The last text has a lone \n
    // and then a \n\r pair: two breaks, three lines.
    struct {
        const wchar_t *text;
        int lines;
    } cases[] = {{L"one", 1},
                 {L"one\n\rtwo", 2},
                 {L"one\r\ntwo", 2},
                 {L"a\nb\rc", 3},
                 {L"OK?\nIf yes:\n\rEdit>Pass", 3}};
    HDC dc = CreateCompatibleDC(nullptr);
    for (const auto &c : cases) {
        // With DT_CALCRECT nothing is drawn and the rectangle grows from zero height; as its top
        // is 0, bottom must equal the returned height.
        RECT r{0, 0, 100, 0};
        EXPECT_EQ(DrawTextW(dc, c.text, -1, &r, DT_CALCRECT), c.lines * line) << c.lines;
        EXPECT_EQ(r.bottom, c.lines * line);
    }
    DeleteDC(dc);
}

TEST_F(text_test, TwoLinesInkTwoLineHeights)
{
    int line = system_font_metrics().height;
    ink one = draw_text(L"Stonewit", RECT{10, 10, 170, 170}, 0);
    ink two = draw_text(L"Stonewit\n\rthinks...", RECT{10, 10, 170, 170}, 0);
    // Half a line is enough to prove a second line, as the lowest ink depends on the shapes of the
    // letters and not just on the line height.
    EXPECT_GT(two.bounds.bottom - one.bounds.bottom, line / 2);
    EXPECT_EQ(two.bounds.top, one.bounds.top);
}

TEST(Format, WsprintfWritesTheCodesTheStatusLineUses)
{
    struct format_case {
        const wchar_t *expected;
        std::function<int(wchar_t *)> format;
    };
    const format_case cases[] = {
        {L"(D-16) cpu:2; you:0",
         [](wchar_t *out) {
             // 'A' + 3 is 68, the code of D, so %C-%d with 16 gives D-16.
             return wsprintfW(out, L"(%C-%d) %s%d; %s%d", 'A' + 3, 16, L"cpu:", 2, L"you:", 0);
         }},
        {L"(UNDO) B:0, W:3",
         [](wchar_t *out) {
             return wsprintfW(out, L"(%s) %s%d, %s%d", L"UNDO", L"B:", 0, L"W:", 3);
         }},
        {L"Congrats! B:45.0, W:38.5",
         [](wchar_t *out) {
             float black = 45.0f, white = 38.5f;
             return wsprintfW(out, L"%s %s%.1f, %s%.1f", L"Congrats!", L"B:", double(black), L"W:",
                              double(white));
         }},
        {L"I won! B:-5.5, W:0.0",
         [](wchar_t *out) {
             return wsprintfW(out, L"%s %s%.1f, %s%.1f", L"I won!", L"B:", -5.5, L"W:", 0.0);
         }},
        {L"-7|  5|05|x|ab|%|ff",
         [](wchar_t *out) {
             // %S takes a narrow string in this wide function, %3d pads 5 with two spaces, %02d
             // pads it with a zero, and 255 in hex is ff.
             return wsprintfW(out, L"%d|%3d|%02d|%c|%S|%%|%x", -7, 5, 5, L'x', "ab", 255);
         }},
    };
    for (const format_case &c : cases) {
        wchar_t out[1024];
        int n = c.format(out);
        EXPECT_STREQ(out, c.expected);
        // The result counts the characters written without the closing null.
        EXPECT_EQ(n, int(std::wcslen(c.expected)));
    }
}

} // namespace
} // namespace stonewit::test
