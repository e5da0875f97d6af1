// GDI, pixel exact: the rules of README.md for Rectangle, Ellipse and Polyline, memory DCs
// and BitBlt, selection of objects, and the clip of BeginPaint.
#include "test_support.h"

#include <functional>

namespace stonewit::test {
namespace {

using namespace platform;

constexpr COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0), grey = RGB(128, 128, 128),
                   red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
// Turns pixels into characters, so that an expected picture can be written as text and a wrong
// pixel seen in the failure message.
const std::map<COLORREF, char> legend = {
    {white, '.'}, {black, '#'}, {grey, 'o'}, {red, 'r'}, {blue, 'b'}};

// The window procedure is a plain function and cannot capture anything, so the current drawing is
// handed to it through this variable.
std::function<void(HDC)> drawing;

LRESULT drawing_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // Empty while SetUp creates the window. BeginPaint and EndPaint still run then, which marks
    // the window as painted; otherwise WM_PAINT would keep coming.
    if (drawing)
        drawing(dc);
    EndPaint(hwnd, &ps);
    return 0;
}

// A window on the test's own thread; each draw() paints it white and then runs the drawing.
class gdi_test : public platform_test {
protected:
    void SetUp() override
    {
        platform_test::SetUp();
        WNDCLASSW wc{};
        wc.lpfnWndProc = drawing_proc;
        wc.lpszClassName = L"DrawingWindow";
        RegisterClassW(&wc);
        // Drops the function of the test before, whose captures may refer to locals that are gone,
        // before the new window can ask for a paint.
        drawing = nullptr;
        window = CreateWindowExW(0, L"DrawingWindow", L"drawing", WS_VISIBLE, CW_USEDEFAULT, 0,
                                 CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the platform that the base class takes down is still there.
        DestroyWindow(window);
        platform_test::TearDown();
    }
    void draw(std::function<void(HDC)> f, const RECT *area = nullptr)
    {
        // The function is copied into the stored drawing, because that stays installed after
        // draw() returns and runs again at a later paint.
        drawing = [f](HDC dc) {
            SelectObject(dc, GetStockObject(NULL_PEN));
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
            Rectangle(dc, 0, 0, 176, 180);
            // The drawing starts with a black 1-pixel pen and a white brush on a white ground.
            // Cases that choose no pen of their own rely on this.
            SelectObject(dc, GetStockObject(BLACK_PEN));
            f(dc);
        };
        InvalidateRect(window, area, TRUE);
        // Waiting here lets the paint finish, so the caller can read pixels right after draw().
        ASSERT_TRUE(headless::run_until_idle(5000));
    }
    HWND window{};
};

// width and height give the area compared, measured from (0, 0). It reaches past the figure on the
// right, so a pixel drawn too far shows up.
struct shape_case {
    const char *name;
    std::function<void(HDC)> draw;
    int width, height;
    const char *expected;
};

TEST_F(gdi_test, PrimitivesCoverExactlyTheDocumentedPixels)
{
    HBRUSH grey_brush = CreateSolidBrush(grey);
    HPEN red_pen_2 = CreatePen(PS_SOLID, 2, red), blue_pen = CreatePen(PS_SOLID, 1, blue);
    // Puts a pen and a brush in front of a drawing; null keeps what draw() selected. The inner
    // function captures copies, since it runs long after this call has returned.
    auto with = [](HGDIOBJ pen, HGDIOBJ brush, std::function<void(HDC)> f) {
        return [=](HDC dc) {
            if (pen)
                SelectObject(dc, pen);
            if (brush)
                SelectObject(dc, brush);
            f(dc);
        };
    };
    // Right and bottom are exclusive: Rectangle(1, 1, 6, 5) covers x from 1 to 5 and y from 1 to
    // 4, so its 1-pixel border encloses three by two brush pixels.
    const shape_case cases[] = {
        {"rectangle, 1-pixel pen: the right and bottom edges stay out",
         with(nullptr, grey_brush, [](HDC dc) { Rectangle(dc, 1, 1, 6, 5); }), 7, 6,
         ".......\n"
         ".#####.\n"
         ".#ooo#.\n"
         ".#ooo#.\n"
         ".#####.\n"
         ".......\n"},
        {"rectangle, 2-pixel pen: the pen grows inwards",
         with(red_pen_2, grey_brush, [](HDC dc) { Rectangle(dc, 1, 1, 7, 7); }), 8, 8,
         "........\n"
         ".rrrrrr.\n"
         ".rrrrrr.\n"
         ".rroorr.\n"
         ".rroorr.\n"
         ".rrrrrr.\n"
         ".rrrrrr.\n"
         "........\n"},
        {"rectangle, null pen: the brush fills the whole figure",
         with(GetStockObject(NULL_PEN), grey_brush, [](HDC dc) { Rectangle(dc, 1, 1, 4, 3); }), 5,
         4,
         ".....\n"
         ".ooo.\n"
         ".ooo.\n"
         ".....\n"},
        {"ellipse in a 4 x 4 box: the corners stay out",
         with(nullptr, grey_brush, [](HDC dc) { Ellipse(dc, 1, 1, 5, 5); }), 6, 6,
         "......\n"
         "..##..\n"
         ".#oo#.\n"
         ".#oo#.\n"
         "..##..\n"
         "......\n"},
        {"ellipse in a 7 x 7 box, centred on pixel 3",
         with(nullptr, grey_brush, [](HDC dc) { Ellipse(dc, 0, 0, 7, 7); }), 8, 8,
         "..###...\n"
         ".#ooo#..\n"
         "#ooooo#.\n"
         "#ooooo#.\n"
         "#ooooo#.\n"
         ".#ooo#..\n"
         "..###...\n"
         "........\n"},
        {"ellipse, 2-pixel pen",
         with(red_pen_2, GetStockObject(WHITE_BRUSH), [](HDC dc) { Ellipse(dc, 0, 0, 8, 8); }), 9,
         9,
         "..rrrr...\n"
         ".rrrrrr..\n"
         "rrr..rrr.\n"
         "rr....rr.\n"
         "rr....rr.\n"
         "rrr..rrr.\n"
         ".rrrrrr..\n"
         "..rrrr...\n"
         ".........\n"},
        {"wide ellipse", with(nullptr, grey_brush, [](HDC dc) { Ellipse(dc, 0, 0, 10, 6); }), 11, 7,
         "..######...\n"
         ".#oooooo#..\n"
         "#oooooooo#.\n"
         "#oooooooo#.\n"
         ".#oooooo#..\n"
         "..######...\n"
         "...........\n"},
        {"closed polyline: a square whose every corner is drawn",
         with(blue_pen, nullptr,
              [](HDC dc) {
                  // A polyline leaves out its last point, but here that is (1, 1), which the first
                  // segment has already drawn, so no corner is missing.
                  POINT p[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}};
                  Polyline(dc, p, 5);
              }),
         7, 6,
         ".......\n"
         ".bbbbb.\n"
         ".b...b.\n"
         ".b...b.\n"
         ".bbbbb.\n"
         ".......\n"},
        {"open polyline: the last point stays out; diagonals round half up",
         with(blue_pen, nullptr,
              [](HDC dc) {
                  // From (0, 0) to (4, 2) y grows by a half per column: 0.5 becomes 1 at x = 1 and
                  // 1.5 becomes 2 at x = 3. The second segment draws (4, 2) and (4, 1) and stops
                  // before (4, 0).
                  POINT p[] = {{0, 0}, {4, 2}, {4, 0}};
                  Polyline(dc, p, 3);
              }),
         6, 3,
         "b.....\n"
         ".bb.b.\n"
         "...bb.\n"},
        {"polyline with a 2-pixel pen: each pixel becomes a 2 x 2 square",
         with(red_pen_2, nullptr,
              [](HDC dc) {
                  // The line itself covers x = 1, 2 and 3. Each pixel grows one to the right and
                  // one down, which gives the columns 1 to 4 in the rows 1 and 2.
                  POINT p[] = {{1, 1}, {4, 1}};
                  Polyline(dc, p, 2);
              }),
         6, 4,
         "......\n"
         ".rrrr.\n"
         ".rrrr.\n"
         "......\n"},
    };
    for (const shape_case &c : cases) {
        draw(c.draw);
        EXPECT_EQ(picture(0, 0, c.width, c.height, legend), c.expected) << c.name;
    }
    // The objects are deleted after the last draw() has finished, when no paint has them selected
    // any more.
    DeleteObject(grey_brush);
    DeleteObject(red_pen_2);
    DeleteObject(blue_pen);
}

TEST_F(gdi_test, MemoryBitmapsCopyWithBitBltAndSelectionReturnsThePreviousObject)
{
    // The checks sit inside the drawing; without this flag the test could not tell whether they
    // ran.
    bool checks_ran = false;
    draw([&checks_ran](HDC dc) {
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, 3, 2);
        // A new memory DC already holds a bitmap of its own, so the first selection returns an
        // object that can be put back later.
        HGDIOBJ first = SelectObject(memory, bitmap);
        EXPECT_NE(first, nullptr);
        HBRUSH brush = CreateSolidBrush(red);
        HGDIOBJ old_brush = SelectObject(memory, brush);
        EXPECT_EQ(old_brush, GetStockObject(WHITE_BRUSH));
        HGDIOBJ old_pen = SelectObject(memory, GetStockObject(NULL_PEN));
        EXPECT_EQ(old_pen, GetStockObject(BLACK_PEN));
        Rectangle(memory, 0, 0, 3, 2);
        EXPECT_FALSE(DeleteObject(brush)) << "a selected brush is not deleted";
        // Getting the brush back shows that the refused deletion left it selected. Once it is out
        // of the DC, the next deletion succeeds.
        EXPECT_EQ(SelectObject(memory, old_brush), brush);
        EXPECT_TRUE(DeleteObject(brush));
        // Copied to (2, 1); the source's missing column at x = 3 leaves the window as it was.
        BitBlt(dc, 2, 1, 4, 2, memory, 0, 0, SRCCOPY);
        // The bitmap has to leave the DC before DeleteObject can succeed on it.
        EXPECT_EQ(SelectObject(memory, first), bitmap);
        DeleteDC(memory);
        EXPECT_TRUE(DeleteObject(bitmap));
        checks_ran = true;
    });
    EXPECT_TRUE(checks_ran);
    EXPECT_EQ(picture(0, 0, 7, 4, legend), ".......\n"
                                           "..rrr..\n"
                                           "..rrr..\n"
                                           ".......\n");
}

TEST_F(gdi_test, PaintingIsClippedToTheInvalidatedRectangle)
{
    // An empty drawing whitens the whole window, so whatever the clipped paint leaves alone is
    // known to be white.
    draw([](HDC) {});
    RECT part{2, 2, 5, 4};
    // Set directly and not through draw(), which would paint its white ground first. The black
    // square is far larger than the part, so the clip alone decides which pixels change: x from 2
    // to 4 and y from 2 to 3.
    drawing = [](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        Rectangle(dc, 0, 0, 100, 100);
    };
    InvalidateRect(window, &part, FALSE);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(picture(0, 0, 6, 5, legend), "......\n"
                                           "......\n"
                                           "..###.\n"
                                           "..###.\n"
                                           "......\n");
}

} // namespace
} // namespace stonewit::test
