// GDI into 32-bit surfaces: device contexts, pens, brushes, bitmaps, the primitives and text.
// The rasterisation rules are written down in README.md; the code follows them exactly.
#include "gdi.h"

#include "resource_tables.h"
#include "text.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <set>
#include <utility>

namespace stonewit::platform {

namespace {

// Draws GDI primitives and text into shared 32-bit surfaces. Handles are plain pointers to records
// kept in two sets, and a handle is accepted when its pointer is found there under the GDI lock. A
// drawing call copies the device context's state through begin_drawing, lets go of the GDI lock,
// locks the target surface, and then writes pixels through canvas::span, which clips them.
// BeginPaint supplies a context over the top-level window's surface, shifted and clipped to one
// window, and EndPaint deletes it. Memory contexts draw into whichever bitmap SelectObject gave
// them.
enum class object_kind { pen, brush, bitmap, font };

struct device_context;

// One record serves all four kinds, and fields that do not apply keep their defaults. Stock
// objects live inside gdi_state and the others on the heap, so the stock flag also tells
// DeleteObject what it may free.
struct gdi_object {
    object_kind kind;
    bool stock = false;
    COLORREF colour = 0;
    bool null = false; // null pen or brush
    int width = 1;     // pens
    int font_size = 0; // fonts: the pixel size, 0 for the system font
    std::shared_ptr<surface> bits;
    // Stays null for the stock 1x1 bitmap, which several memory DCs may hold at once.
    device_context *selected_in = nullptr; // bitmaps: the memory DC holding it
};

// The pen, brush and font point at stock objects from creation on, so drawing code reads them
// without null checks; bitmap is null in a DC that is not a memory DC.
struct device_context {
    bool memory = false;
    std::shared_ptr<surface> target;
    int ox = 0, oy = 0; // device origin in the surface
    // Kept within the target's bounds by new_dc and SelectObject. canvas::span relies on this, as
    // it has no other bounds check.
    RECT clip{};        // surface coordinates
    gdi_object *pen, *brush, *bitmap, *font;
    COLORREF text = RGB(0, 0, 0), background = RGB(255, 255, 255);
    bool opaque = true;
};

// The sets hold the live objects and contexts; the lock guards them and the fields of their
// members. It is a plain mutex, so code holding it must not call a function that takes it again.
struct gdi_state {
    std::mutex lock;
    std::set<gdi_object *> objects;
    std::set<device_context *> dcs;
    gdi_object stock[14];
    gdi_object default_bitmap{object_kind::bitmap};
    gdi_state()
    {
        auto brush = [](COLORREF c, bool null) {
            gdi_object o{object_kind::brush};
            o.colour = c;
            o.null = null;
            return o;
        };
        auto pen = [](COLORREF c, bool null) {
            gdi_object o{object_kind::pen};
            o.colour = c;
            o.null = null;
            return o;
        };
        // Each slot starts as a font of size 0, which means the system font. SYSTEM_FONT is not
        // assigned below and keeps this value.
        for (gdi_object &o : stock)
            o = gdi_object{object_kind::font};
        stock[WHITE_BRUSH] = brush(RGB(255, 255, 255), false);
        stock[LTGRAY_BRUSH] = brush(RGB(192, 192, 192), false);
        stock[GRAY_BRUSH] = brush(RGB(128, 128, 128), false);
        stock[DKGRAY_BRUSH] = brush(RGB(64, 64, 64), false);
        stock[BLACK_BRUSH] = brush(RGB(0, 0, 0), false);
        stock[NULL_BRUSH] = brush(0, true);
        stock[WHITE_PEN] = pen(RGB(255, 255, 255), false);
        stock[BLACK_PEN] = pen(RGB(0, 0, 0), false);
        stock[NULL_PEN] = pen(0, true);
        // The flag is set after the assignments above, which replace whole objects and would reset
        // it.
        for (gdi_object &o : stock) {
            o.stock = true;
            objects.insert(&o);
        }
        default_bitmap.stock = true;
        default_bitmap.bits = std::make_shared<surface>(1, 1);
        objects.insert(&default_bitmap);
    }
};

gdi_state &gdi()
{
    // Allocated once and not deleted, so the lock and the stock objects stay usable while static
    // destructors run at exit.
    static gdi_state *s = new gdi_state;
    return *s;
}

// The caller holds the GDI lock. The pointer is looked up before it is dereferenced, so a null or
// unregistered handle gives nullptr without being read.
device_context *dc_of_locked(HDC hdc)
{
    auto *dc = reinterpret_cast<device_context *>(hdc);
    return gdi().dcs.count(dc) ? dc : nullptr;
}

// Same lookup for objects, also under the GDI lock. The kind is not checked here: a caller that
// needs a brush has to test for one.
gdi_object *object_of_locked(HGDIOBJ h)
{
    auto *o = reinterpret_cast<gdi_object *>(h);
    return gdi().objects.count(o) ? o : nullptr;
}

HGDIOBJ handle_of(gdi_object *o) { return reinterpret_cast<HGDIOBJ>(o); }

// Edges are half-open, so rectangles that merely touch do not overlap: 0..10 and 10..20 give left
// 10 and right 10, which becomes the all-zero rectangle. Every empty result takes that one form.
RECT intersect(const RECT &a, const RECT &b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.left >= r.right || r.top >= r.bottom)
        return RECT{0, 0, 0, 0};
    return r;
}

HDC new_dc(std::shared_ptr<surface> target, int ox, int oy, const RECT &clip, bool memory)
{
    auto *dc = new device_context;
    dc->memory = memory;
    dc->ox = ox;
    dc->oy = oy;
    // The size is read before target is moved into the DC below, so the surface must not be null.
    RECT bounds{0, 0, target->width, target->height};
    dc->clip = intersect(clip, bounds);
    dc->target = std::move(target);
    gdi_state &s = gdi();
    dc->pen = &s.stock[BLACK_PEN];
    dc->brush = &s.stock[WHITE_BRUSH];
    dc->font = &s.stock[SYSTEM_FONT];
    dc->bitmap = memory ? &s.default_bitmap : nullptr;
    std::lock_guard<std::mutex> guard(s.lock);
    s.dcs.insert(dc);
    return reinterpret_cast<HDC>(dc);
}

// A DC's target while one primitive draws: holds the surface's lock.
struct canvas {
    surface *s;
    int ox, oy;
    RECT clip;
    std::unique_lock<std::mutex> hold;

    // Fills x0 up to but not including x1, in DC coordinates. With ox 5 and a clip of 0..8, the
    // span 2..10 becomes 7..15 and then 7..8, one pixel. A reversed or fully clipped span draws
    // nothing.
    void span(int y, int x0, int x1, std::uint32_t c)
    {
        y += oy;
        x0 += ox;
        x1 += ox;
        if (y < clip.top || y >= clip.bottom)
            return;
        x0 = std::max<int>(x0, clip.left);
        x1 = std::min<int>(x1, clip.right);
        std::uint32_t *row = s->pixels.data() + std::size_t(y) * std::size_t(s->width);
        for (int x = x0; x < x1; x++)
            row[x] = c;
    }
    void plot(int x, int y, std::uint32_t c) { span(y, x, x + 1, c); }
};

// The state one primitive needs, copied under the GDI lock.
struct drawing {
    // Declared before the canvas because members are destroyed in reverse order: the canvas
    // unlocks the surface's mutex first, and only then may the last reference to the surface go.
    std::shared_ptr<surface> keep; // alive while the canvas holds its lock
    canvas c;
    bool pen = false, brush = false;
    std::uint32_t pen_colour = 0, brush_colour = 0;
    int pen_width = 1;
    COLORREF text = 0, background = 0;
    bool opaque = true;
};

// The pixel size of the DC's font (0: the system font).
int font_size_of(HDC hdc)
{
    std::lock_guard<std::mutex> guard(gdi().lock);
    device_context *dc = dc_of_locked(hdc);
    return dc && dc->font ? dc->font->font_size : 0;
}

// The two locks are taken one after the other, not nested, so waiting for a busy surface does not
// hold up other GDI calls. The surface stays locked for as long as d lives; starting a second
// drawing on it from the same thread meanwhile would deadlock. On false, nothing is locked and the
// canvas has no surface.
bool begin_drawing(HDC hdc, drawing &d)
{
    std::shared_ptr<surface> target;
    {
        std::lock_guard<std::mutex> guard(gdi().lock);
        device_context *dc = dc_of_locked(hdc);
        if (!dc)
            return false;
        target = dc->target;
        d.c.ox = dc->ox;
        d.c.oy = dc->oy;
        d.c.clip = dc->clip;
        d.pen = !dc->pen->null;
        d.pen_colour = pixel_of(dc->pen->colour);
        d.pen_width = std::max(1, dc->pen->width);
        d.brush = !dc->brush->null;
        d.brush_colour = pixel_of(dc->brush->colour);
        d.text = dc->text;
        d.background = dc->background;
        d.opaque = dc->opaque;
    }
    d.keep = target;
    d.c.s = target.get();
    d.c.hold = std::unique_lock<std::mutex>(target->lock);
    return true;
}

// Tests the pixel's centre, with coordinates doubled to stay in integers. In the box 0,0,4,4,
// pixel (0,0) has dx and dy of -3, and 144 + 144 exceeds 256, so it is outside; pixel (1,0) gives
// 16 + 144 and is inside. An empty box contains nothing, which Ellipse relies on.
bool in_ellipse(long long x, long long y, long long l, long long t, long long r, long long b)
{
    long long w = r - l, h = b - t;
    if (w <= 0 || h <= 0)
        return false;
    long long dx = 2 * x + 1 - (l + r), dy = 2 * y + 1 - (t + b);
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

// Coordinate k of n steps from a to b, rounded half up: a + floor((2k(b-a) + n) / 2n).
int step(int a, int b, int k, int n)
{
    long long num = 2LL * k * (b - a) + n, den = 2LL * n;
    // Integer division truncates towards zero, so a negative numerator is negated and rounded up
    // to get the floor. For a 0, b -3, k 3, n 4: num is -14, den is 8, and q is -(21 / 8) = -2,
    // where plain division would give -1. n must be positive.
    long long q = num >= 0 ? num / den : -((-num + den - 1) / den);
    return int(a + q);
}

// Text lines of DrawTextW: breaks are CR, LF, CR LF and LF CR, each one break.
std::vector<std::wstring_view> split_lines(std::wstring_view text)
{
    std::vector<std::wstring_view> lines;
    std::size_t start = 0, k = 0;
    while (k < text.size()) {
        wchar_t c = text[k];
        if (c != L'\n' && c != L'\r') {
            k++;
            continue;
        }
        lines.push_back(text.substr(start, k - start));
        // Only the opposite character completes a pair, so two LFs are two breaks. "a", CR LF, CR
        // LF, "b" gives "a", an empty line and "b".
        wchar_t pair = c == L'\n' ? L'\r' : L'\n';
        k += (k + 1 < text.size() && text[k + 1] == pair) ? 2 : 1;
        start = k;
    }
    // The rest is added even when empty, so empty text yields one line and a trailing break adds
    // an empty one. The views point into the caller's text, which must outlive them.
    lines.push_back(text.substr(start));
    return lines;
}

// Breaks a line at spaces so that each piece fits the width (a word wider than the width
// stays whole).
void wrap_line(std::wstring_view line, int width, int font_size,
               std::vector<std::wstring_view> &out)
{
    while (!line.empty()) {
        if (text_width(line, font_size) <= width) {
            out.push_back(line);
            return;
        }
        std::size_t cut = std::wstring_view::npos;
        // Searches from the end, so the first hit is the longest piece that fits: if five
        // characters fit, "aa bb cc" gives "aa bb" and then "cc". Index 0 is left out because a
        // cut there would produce an empty piece.
        for (std::size_t k = line.size(); k-- > 1;)
            if (line[k] == L' ' && text_width(line.substr(0, k), font_size) <= width) {
                cut = k;
                break;
            }
        if (cut == std::wstring_view::npos) {
            // Nothing fits, so the overlong first word goes out whole, up to the next space. The
            // search starts at 1 to pass over a leading space.
            cut = line.find(L' ', 1);
            if (cut == std::wstring_view::npos) {
                out.push_back(line);
                return;
            }
        }
        out.push_back(line.substr(0, cut));
        // Drops just the space at the cut; further spaces stay at the head of the next piece.
        line = line.substr(cut + 1);
    }
}

} // namespace

// Copies the colour and releases the GDI lock before calling fill_solid, which takes the same lock
// in begin_drawing. A null brush, an unknown handle or an object of another kind fills nothing.
void fill_with_brush(HDC dc, const RECT &rect, HBRUSH brush)
{
    COLORREF colour;
    {
        std::lock_guard<std::mutex> guard(gdi().lock);
        gdi_object *o = object_of_locked(brush);
        if (!o || o->kind != object_kind::brush || o->null)
            return;
        colour = o->colour;
    }
    fill_solid(dc, rect, colour);
}

void fill_solid(HDC dc, const RECT &rect, COLORREF colour)
{
    drawing d;
    if (!begin_drawing(dc, d))
        return;
    for (int y = rect.top; y < rect.bottom; y++)
        d.c.span(y, rect.left, rect.right, pixel_of(colour));
}

void set_text_colours(HDC hdc, COLORREF text, COLORREF background, bool opaque)
{
    std::lock_guard<std::mutex> guard(gdi().lock);
    if (device_context *dc = dc_of_locked(hdc)) {
        dc->text = text;
        dc->background = background;
        dc->opaque = opaque;
    }
}

// The origin is 0,0, so drawing coordinates are surface coordinates. The DC shares ownership of
// the surface, and since it is not a memory DC, SelectObject refuses to put a bitmap in it.
HDC create_surface_dc(std::shared_ptr<surface> pixels, const RECT &clip)
{
    return new_dc(std::move(pixels), 0, 0, clip, false);
}

void draw_icon(HDC dc, int x, int y, HICON icon)
{
    const icon_resource *data = icon_data(icon);
    drawing d;
    if (!data || !begin_drawing(dc, d))
        return;
    for (int j = 0; j < data->height; j++)
        for (int i = 0; i < data->width; i++) {
            std::uint32_t p = data->pixels[std::size_t(j) * std::size_t(data->width) + i];
            // The top byte acts as an on/off mask without blending: zero leaves the destination as
            // it is, and any other value draws the pixel in full, with that byte removed.
            if (p >> 24)
                d.c.plot(x + i, y + j, p & 0xffffff);
        }
}

} // namespace stonewit::platform

namespace stonewit {

using namespace platform;

HDC BeginPaint(HWND hwnd, PAINTSTRUCT *paint)
{
    if (!paint)
        return nullptr;
    std::shared_ptr<surface> target;
    RECT update{}, clip{};
    POINT offset{};
    bool erase = false;
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        window *top = top_level_of_locked(w);
        if (!w || !top || !top->pixels)
            return nullptr;
        POINT o = client_origin_locked(w), to = client_origin_locked(top);
        // The surface belongs to the top-level window and starts at its client origin, so the
        // difference of the two client origins places this window's (0,0) in it.
        offset = POINT{o.x - to.x, o.y - to.y};
        // Without a pending update the rectangle stays empty. The caller still gets a DC, but its
        // clip is empty and nothing can be drawn.
        if (w->needs_paint)
            update = w->update;
        erase = w->erase;
        // Both flags are cleared before any painting and under the window lock, so one set again
        // while the paint runs is kept for the next paint.
        w->needs_paint = false;
        w->erase = false;
        // The window's area within its top-level window, narrowed by every ancestor.
        RECT visible{offset.x, offset.y, offset.x + (w->rect.right - w->rect.left),
                     offset.y + (w->rect.bottom - w->rect.top)};
        // Stops before the top-level window, whose surface bounds are applied by new_dc.
        for (window *a = find_window_locked(w->parent); a && a->parent;
             a = find_window_locked(a->parent)) {
            POINT ao = client_origin_locked(a);
            RECT ar{ao.x - to.x, ao.y - to.y, ao.x - to.x + (a->rect.right - a->rect.left),
                    ao.y - to.y + (a->rect.bottom - a->rect.top)};
            visible = intersect(visible, ar);
        }
        RECT area{update.left + offset.x, update.top + offset.y, update.right + offset.x,
                  update.bottom + offset.y};
        clip = intersect(area, visible);
        // Children paint after their parent, which draws over them.
        for (HWND child : w->children)
            if (window *c = find_window_locked(child)) {
                // The child's rectangle and the update are compared as they stand, both relative
                // to this window's client area. Children outside the update are not invalidated.
                RECT cr = c->rect;
                if (intersect(cr, update).right > 0)
                    invalidate_locked(c, nullptr, false);
            }
        target = top->pixels;
    }
    HDC dc = new_dc(target, offset.x, offset.y, clip, false);
    paint->hdc = dc;
    paint->rcPaint = update;
    paint->fErase = FALSE;
    // Sent once the window lock is released and the DC is clipped to the update area. A non-zero
    // answer means the background was erased; zero leaves fErase TRUE, telling the painter to do
    // it.
    if (erase)
        paint->fErase = SendMessageW(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT *paint)
{
    if (paint)
        DeleteDC(paint->hdc);
    screen_changed();
    return TRUE;
}

// Starts on the shared 1x1 stock bitmap, so the DC has a valid target from the beginning. Until
// another bitmap is selected, drawing reaches that one pixel alone.
HDC CreateCompatibleDC(HDC)
{
    return new_dc(gdi().default_bitmap.bits, 0, 0, RECT{0, 0, 1, 1}, true);
}

BOOL DeleteDC(HDC hdc)
{
    std::lock_guard<std::mutex> guard(gdi().lock);
    device_context *dc = dc_of_locked(hdc);
    if (!dc)
        return FALSE;
    // Frees the bitmap to be selected into another DC; SelectObject would otherwise keep refusing
    // it.
    if (dc->bitmap && dc->bitmap->selected_in == dc)
        dc->bitmap->selected_in = nullptr;
    // A primitive already under way is unaffected: it works on its own copy of the state and its
    // own reference to the surface.
    gdi().dcs.erase(dc);
    delete dc;
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto *o = new gdi_object{object_kind::bitmap};
    o->bits = std::make_shared<surface>(width, height, 0);
    std::lock_guard<std::mutex> guard(gdi().lock);
    gdi().objects.insert(o);
    return reinterpret_cast<HBITMAP>(o);
}

// The object's kind picks the slot, and the object displaced from it is returned so that the
// caller can put it back. Null means that nothing changed.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    std::lock_guard<std::mutex> guard(gdi().lock);
    device_context *dc = dc_of_locked(hdc);
    gdi_object *o = object_of_locked(object);
    if (!dc || !o)
        return nullptr;
    gdi_object *previous = nullptr;
    switch (o->kind) {
    case object_kind::pen:
        previous = std::exchange(dc->pen, o);
        break;
    case object_kind::brush:
        previous = std::exchange(dc->brush, o);
        break;
    case object_kind::font:
        previous = std::exchange(dc->font, o);
        break;
    case object_kind::bitmap:
        // Only memory DCs hold bitmaps, and a bitmap is held by one DC at a time.
        if (!dc->memory || (!o->stock && o->selected_in && o->selected_in != dc))
            return nullptr;
        previous = std::exchange(dc->bitmap, o);
        // Clearing comes before setting: when a bitmap is selected again into the DC that holds
        // it, previous and o are the same object, and the reverse order would leave it unmarked.
        if (previous->selected_in == dc)
            previous->selected_in = nullptr;
        if (!o->stock)
            o->selected_in = dc;
        // Target, origin and clip change together, because the old clip could reach beyond a
        // smaller bitmap.
        dc->target = o->bits;
        dc->ox = dc->oy = 0;
        dc->clip = RECT{0, 0, o->bits->width, o->bits->height};
        break;
    }
    return handle_of(previous);
}

BOOL DeleteObject(HGDIOBJ object)
{
    std::lock_guard<std::mutex> guard(gdi().lock);
    gdi_object *o = object_of_locked(object);
    if (!o)
        return FALSE;
    if (o->stock)
        return TRUE;
    // An object still selected in some DC is refused, so the pointers held by DCs do not dangle.
    // Callers must select something else first.
    for (device_context *dc : gdi().dcs)
        if (dc->pen == o || dc->brush == o || dc->bitmap == o || dc->font == o)
            return FALSE;
    gdi().objects.erase(o);
    delete o;
    return TRUE;
}

HGDIOBJ GetStockObject(int which)
{
    // The numbers between NULL_PEN and SYSTEM_FONT have slots in the array but are refused.
    if (which < 0 || which > SYSTEM_FONT || (which > NULL_PEN && which != SYSTEM_FONT))
        return nullptr;
    return handle_of(&gdi().stock[which]);
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    auto *o = new gdi_object{object_kind::brush};
    o->colour = colour;
    std::lock_guard<std::mutex> guard(gdi().lock);
    gdi().objects.insert(o);
    return reinterpret_cast<HBRUSH>(o);
}

HFONT CreateFontIndirectW(const LOGFONTW *description)
{
    // The one face of the system at the height asked for (the cell height when positive, the
    // character height when negative: both taken as the pixel size).
    if (!description || description->lfHeight == 0)
        return nullptr;
    auto *o = new gdi_object{object_kind::font};
    // -12 gives 12, 2 gives 4 and 200 gives 96. Zero was refused above because a stored size of 0
    // means the system font.
    o->font_size = std::clamp(int(std::abs(description->lfHeight)), 4, 96);
    std::lock_guard<std::mutex> guard(gdi().lock);
    gdi().objects.insert(o);
    return reinterpret_cast<HFONT>(o);
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    if (style != PS_SOLID && style != PS_NULL)
        return nullptr;
    auto *o = new gdi_object{object_kind::pen};
    o->colour = colour;
    o->null = style == PS_NULL;
    // A width of zero or less becomes 1. A null pen has a width too, but the figures treat it as 0
    // because begin_drawing reports no pen.
    o->width = std::max(1, width);
    std::lock_guard<std::mutex> guard(gdi().lock);
    gdi().objects.insert(o);
    return reinterpret_cast<HPEN>(o);
}

// Starts drawing a figure: the DC's pen and brush, and the box with its corners in order.
static bool begin_figure(HDC dc, drawing &d, int &left, int &top, int &right, int &bottom)
{
    if (!begin_drawing(dc, d))
        return false;
    // The corners are changed in the caller's variables, so 10,10,0,0 is drawn as 0,0,10,10 and
    // the callers' loops can count upwards.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return true;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    drawing d;
    if (!begin_figure(dc, d, left, top, right, bottom))
        return FALSE;
    // Without a pen the border is 0 wide and the brush reaches the edges. Right and bottom are
    // exclusive: 0,0,10,10 with a pen of 1 has its border on rows and columns 0 and 9 and its
    // brush on 1 to 8.
    int w = d.pen ? d.pen_width : 0;
    for (int y = top; y < bottom; y++) {
        if (y < top + w || y >= bottom - w) {
            d.c.span(y, left, right, d.pen_colour);
            continue;
        }
        // The limits stop a wide pen from crossing over itself. For 0..5 and width 3 both inner
        // edges are 3, so the pen covers 0..3 and 3..5 and the brush gets nothing.
        int inner_left = std::min(left + w, right), inner_right = std::max(right - w, inner_left);
        if (w) {
            d.c.span(y, left, inner_left, d.pen_colour);
            d.c.span(y, inner_right, right, d.pen_colour);
        }
        if (d.brush)
            d.c.span(y, inner_left, inner_right, d.brush_colour);
    }
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    drawing d;
    if (!begin_figure(dc, d, left, top, right, bottom))
        return FALSE;
    int w = d.pen ? d.pen_width : 0;
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++) {
            if (!in_ellipse(x, y, left, top, right, bottom))
                continue;
            // A border pixel lies inside the outer ellipse but outside the one shrunk by the pen
            // width on each side. If the shrunk box is empty, the whole figure takes the pen's
            // colour.
            bool border = w && !in_ellipse(x, y, left + w, top + w, right - w, bottom - w);
            if (border)
                d.c.plot(x, y, d.pen_colour);
            else if (d.brush)
                d.c.plot(x, y, d.brush_colour);
        }
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT *points, int count)
{
    if (!points || count < 2)
        return FALSE;
    drawing d;
    if (!begin_drawing(dc, d))
        return FALSE;
    if (!d.pen)
        return TRUE;
    // The pen is a w by w square around each point: width 3 covers x-1 to x+1, and width 4 covers
    // x-1 to x+2.
    int w = d.pen_width, back = (w - 1) / 2;
    for (int k = 0; k + 1 < count; k++) {
        POINT a = points[k], b = points[k + 1];
        // One step per pixel along the longer axis. From (0,0) to (4,2), n is 4 and the points are
        // (0,0), (1,1), (2,1) and (3,2). The end is left to the next segment, so the last point of
        // the line is not drawn, and two equal points draw nothing.
        int n = std::max(std::abs(int(b.x - a.x)), std::abs(int(b.y - a.y)));
        for (int s = 0; s < n; s++) {
            int x = step(a.x, b.x, s, n), y = step(a.y, b.y, s, n);
            for (int j = 0; j < w; j++)
                d.c.span(y - back + j, x - back, x - back + w, d.pen_colour);
        }
    }
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD rop)
{
    if (rop != SRCCOPY)
        return FALSE;
    std::shared_ptr<surface> from;
    int sox = 0, soy = 0;
    {
        std::lock_guard<std::mutex> guard(gdi().lock);
        device_context *src = dc_of_locked(source);
        if (!src)
            return FALSE;
        from = src->target;
        sox = src->ox;
        soy = src->oy;
    }
    // Copy the source rectangle first, so that a surface may be copied onto itself.
    std::vector<std::uint32_t> block(std::size_t(std::max(0, width)) *
                                     std::size_t(std::max(0, height)));
    // Marks the pixels that exist in the source surface; where the rectangle reaches outside it,
    // the destination keeps its pixels.
    std::vector<bool> present(block.size(), false);
    {
        // This lock must end with the block: begin_drawing below may lock the same surface, and
        // holding two surfaces at once could deadlock against a copy the other way.
        std::lock_guard<std::mutex> hold(from->lock);
        for (int j = 0; j < height; j++)
            for (int i = 0; i < width; i++) {
                // The source DC's origin counts, but its clip does not limit what is read.
                int sx = source_x + sox + i, sy = source_y + soy + j;
                if (sx < 0 || sy < 0 || sx >= from->width || sy >= from->height)
                    continue;
                std::size_t k = std::size_t(j) * std::size_t(width) + std::size_t(i);
                block[k] = from->pixels[std::size_t(sy) * std::size_t(from->width) + sx];
                present[k] = true;
            }
    }
    drawing d;
    if (!begin_drawing(dest, d))
        return FALSE;
    for (int j = 0; j < height; j++)
        for (int i = 0; i < width; i++) {
            std::size_t k = std::size_t(j) * std::size_t(width) + std::size_t(i);
            if (present[k])
                d.c.plot(x + i, y + j, block[k]);
        }
    return TRUE;
}

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT *rect, UINT format)
{
    if (!text || !rect)
        return 0;
    std::wstring_view all(text, count < 0 ? std::wcslen(text) : std::size_t(count));
    const int size = font_size_of(dc);
    std::vector<std::wstring_view> lines;
    // Owns the altered copy that the view in lines points into, so it has to live until the text
    // is drawn.
    std::wstring single;
    if (format & DT_SINGLELINE) {
        single.assign(all);
        for (wchar_t &c : single)
            if (c == L'\r' || c == L'\n')
                c = L' ';
        lines.push_back(single);
    } else if (format & DT_WORDBREAK) {
        for (std::wstring_view line : split_lines(all))
            wrap_line(line, rect->right - rect->left, size, lines);
    } else {
        lines = split_lines(all);
    }
    font_metrics font = font_metrics_at(size);
    int block = int(lines.size()) * font.height;
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (std::wstring_view line : lines)
            widest = std::max(widest, text_width(line, size));
        // Measuring moves only the right and bottom edges and returns before anything is drawn.
        rect->right = rect->left + widest;
        rect->bottom = rect->top + block;
        return block;
    }
    int y = rect->top;
    // The block of lines is placed as a whole: two lines of height 16 centred in 0..100 start at
    // (100 - 32) / 2 = 34. DT_BOTTOM wins if both flags are set.
    if (format & DT_BOTTOM)
        y = rect->bottom - block;
    else if (format & DT_VCENTER)
        y = rect->top + (rect->bottom - rect->top - block) / 2;

    drawing d;
    if (!begin_drawing(dc, d))
        return 0;
    RECT clip = d.c.clip;
    if (!(format & DT_NOCLIP))
        clip = intersect(clip, RECT{rect->left + d.c.ox, rect->top + d.c.oy, rect->right + d.c.ox,
                                    rect->bottom + d.c.oy});
    // Stored back so that the background spans are cut by the same rectangle as the glyphs, which
    // receive it as an argument.
    d.c.clip = clip;
    for (std::wstring_view line : lines) {
        int width = text_width(line, size);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - width;
        if (d.opaque)
            for (int row = y; row < y + font.height; row++)
                d.c.span(row, x, x + width, pixel_of(d.background));
        // draw_glyphs is given surface coordinates and the baseline, so the origin and the ascent
        // are added here, while span adds the origin itself.
        draw_glyphs(*d.c.s, clip, x + d.c.ox, y + d.c.oy + font.ascent, line, pixel_of(d.text),
                    size);
        y += font.height;
    }
    return block;
}

} // namespace stonewit
