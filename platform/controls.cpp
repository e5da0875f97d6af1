// Dialog controls. They act on the tap (WM_LBUTTONDOWN) and notify their parent with
// WM_COMMAND (BN_CLICKED, LBN_SELCHANGE with LBS_NOTIFY).
#include "controls.h"

#include "core.h"
#include "gdi.h"
#include "text.h"

#include <algorithm>

namespace stonewit::platform {

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF focus_colour = RGB(0, 51, 153);
constexpr int text_inset = 2;

// Check state of a button, attached to the window in WM_CREATE. Labels and styles live in the
// window itself, so a push button simply leaves this value at BST_UNCHECKED.
struct button_data : window_extra {
    WPARAM check = BST_UNCHECKED;
};

struct static_data : window_extra {
    HICON icon{};
};

struct edit_data : window_extra {
    // Index of the character boundary where the next character goes in, from 0 to the length of
    // the text; edit() clamps it after each change.
    std::size_t caret = 0;
    int scroll = 0; // pixels of text hidden at the left
};

// Rows are pairs of text and the caller's item data. A selection of -1 means none, and top is the
// first row drawn, which WM_PAINT adjusts. The up_down handle stays null until
// attach_up_down_controls pairs the list with one.
struct list_data : window_extra {
    std::vector<std::pair<std::wstring, LPARAM>> items;
    int selection = -1;
    int top = 0;
    HWND up_down{};
};

struct up_down_data : window_extra {
    HWND buddy{};
};

// The caller must hold window_lock() and drop the pointer before releasing it, since the window
// owns the data. The result is null when the window is gone, has no data yet or carries the data
// of another control type, so callers test it each time.
template <class T> T *data_locked(HWND h)
{
    window *w = find_window_locked(h);
    return w ? dynamic_cast<T *>(w->extra.get()) : nullptr;
}

// Hands ownership to the window and destroys what it held before. If the window no longer exists,
// the new data is freed on return.
void set_data(HWND h, std::unique_ptr<window_extra> data)
{
    lock_guard lock(window_lock());
    if (window *w = find_window_locked(h))
        w->extra = std::move(data);
}

// A copy of what painting and notifying need from a window, so that both can go on after the lock
// is released.
struct control_info {
    HWND parent{};
    int id = 0;
    DWORD style = 0;
    RECT client{};
    bool focused = false;
    std::wstring text;
};

// For a window that is gone this gives the defaults: no parent, an empty client rectangle, no
// focus. The client area is the whole window moved to the origin, so a window at 10,20 to 70,34
// gives 0,0 to 60,14, and the controls draw their frames inside it.
control_info info_of(HWND h)
{
    lock_guard lock(window_lock());
    control_info info;
    window *w = find_window_locked(h);
    if (!w)
        return info;
    info.parent = w->parent;
    info.id = w->id;
    info.style = w->style;
    info.client = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    info.text = w->text;
    // Focus is recorded in the top-level window, so a control counts as focused when that window
    // names it, whichever top-level window is in front.
    window *top = top_level_of_locked(w);
    info.focused = top && top->focus == h;
    return info;
}

// Sends rather than posts, so the parent has handled the notification by the time this returns.
// The parent may query or change the control meanwhile; callers therefore store the new state
// first and call this without holding the lock.
void notify(HWND h, WORD code)
{
    control_info info = info_of(h);
    if (info.parent)
        SendMessageW(info.parent, WM_COMMAND, MAKEWPARAM(WORD(info.id), code),
                     reinterpret_cast<LPARAM>(h));
}

void repaint(HWND h) { InvalidateRect(h, nullptr, TRUE); }

// Draws four one-pixel strips just inside the rectangle; right and bottom are exclusive, hence the
// -1 on those sides.
void frame(HDC dc, const RECT &r, COLORREF colour)
{
    fill_solid(dc, RECT{r.left, r.top, r.right, r.top + 1}, colour);
    fill_solid(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, colour);
    fill_solid(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, colour);
    fill_solid(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, colour);
}

// The radio buttons of a group: from the last sibling with WS_GROUP at or before the button
// up to the next sibling with WS_GROUP.
std::vector<HWND> radio_group(HWND button)
{
    lock_guard lock(window_lock());
    std::vector<HWND> group;
    window *w = find_window_locked(button);
    window *parent = w ? find_window_locked(w->parent) : nullptr;
    if (!parent)
        return group;
    auto &siblings = parent->children;
    auto self = std::find(siblings.begin(), siblings.end(), button);
    auto start = self;
    // Walks back until a sibling starts a group. When none does, the walk stops at the first
    // child, which then serves as the start.
    while (start != siblings.begin()) {
        window *s = find_window_locked(*start);
        if (s && (s->style & WS_GROUP))
            break;
        --start;
    }
    for (auto it = start; it != siblings.end(); ++it) {
        window *s = find_window_locked(*it);
        if (!s)
            continue;
        // The WS_GROUP of the starting sibling opens the group, so only a later one closes it.
        if (it != start && (s->style & WS_GROUP))
            break;
        // Other controls between the radio buttons are passed over without ending the group. The
        // result keeps the order of the children, which the Left and Right keys rely on.
        DWORD type = s->style & BS_TYPEMASK;
        if (s->class_key == L"button" && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON))
            group.push_back(*it);
    }
    return group;
}

// Updates the check state before BN_CLICKED goes out, so a parent that asks for BM_GETCHECK in its
// handler gets the new value. Only the two automatic types change by themselves; for the others
// the parent gets the notification and the state stays as it was.
void click_button(HWND h)
{
    DWORD type = info_of(h).style & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) {
        WPARAM check =
            SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        SendMessageW(h, BM_SETCHECK, check, 0);
    } else if (type == BS_AUTORADIOBUTTON) {
        // The clicked button is a member of its own group, so this single pass both checks it and
        // clears the rest.
        for (HWND other : radio_group(h))
            SendMessageW(other, BM_SETCHECK, other == h ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    notify(h, BN_CLICKED);
}

LRESULT button_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        set_data(hwnd, std::make_unique<button_data>());
        return 0;
    case BM_GETCHECK: {
        lock_guard lock(window_lock());
        auto *d = data_locked<button_data>(hwnd);
        return d ? LRESULT(d->check) : 0;
    }
    case BM_SETCHECK: {
        {
            // The inner block ends the lock before the repaint is requested.
            lock_guard lock(window_lock());
            if (auto *d = data_locked<button_data>(hwnd))
                d->check = wparam;
        }
        repaint(hwnd);
        return 0;
    }
    case WM_LBUTTONDOWN:
        // Focus moves first, so the parent's BN_CLICKED handler already finds this button focused.
        set_focus(hwnd);
        click_button(hwnd);
        return 0;
    case WM_KEYDOWN:
        if (wparam == VK_RETURN || wparam == VK_SPACE) {
            click_button(hwnd);
        } else if (wparam == VK_LEFT || wparam == VK_RIGHT) {
            // Left and Right move the focus within a radio group and choose the button they reach.
            // A button that is not a radio button is absent from its own group, so the keys do
            // nothing there.
            std::vector<HWND> group = radio_group(hwnd);
            auto it = std::find(group.begin(), group.end(), hwnd);
            if (it == group.end())
                return 0;
            // The ends do not wrap: in a group of three, Right on index 2 gives 3, which equals
            // the size, and the key is ignored.
            std::ptrdiff_t k = it - group.begin() + (wparam == VK_LEFT ? -1 : 1);
            if (k < 0 || k >= std::ptrdiff_t(group.size()))
                return 0;
            HWND next = group[std::size_t(k)];
            set_focus(next);
            click_button(next);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        repaint(hwnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        control_info info = info_of(hwnd);
        WPARAM check = SendMessageW(hwnd, BM_GETCHECK, 0, 0);
        fill_solid(dc, info.client, white);
        DWORD type = info.style & BS_TYPEMASK;
        int h = info.client.bottom;
        // The box is a square two pixels smaller than the font height or the control, whichever is
        // less, and centred vertically. With a height of 20 and a font height of 16, box is 14 and
        // top is 3.
        int box = std::min(h, system_font_metrics().height) - 2;
        int top = (h - box) / 2;
        RECT text = info.client;
        set_text_colours(dc, black, white, false);
        if (type == BS_PUSHBUTTON) {
            frame(dc, info.client, black);
            DrawTextW(dc, info.text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        } else {
            bool radio = type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON;
            SelectObject(dc, GetStockObject(BLACK_PEN));
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
            if (radio)
                Ellipse(dc, 0, top, box, top + box);
            else
                Rectangle(dc, 0, top, box, top + box);
            // The mark sits three pixels inside the outline: a box of 14 gets a mark from 3 to 11.
            // The null pen leaves just the fill.
            if (check == BST_CHECKED) {
                SelectObject(dc, GetStockObject(BLACK_BRUSH));
                SelectObject(dc, GetStockObject(NULL_PEN));
                if (radio)
                    Ellipse(dc, 3, top + 3, box - 3, top + box - 3);
                else
                    Rectangle(dc, 3, top + 3, box - 3, top + box - 3);
            }
            text.left = box + 4;
            DrawTextW(dc, info.text.c_str(), -1, &text, DT_VCENTER | DT_SINGLELINE);
        }
        if (info.focused) {
            // DT_CALCRECT measures without drawing and overwrites its rectangle, so it gets a
            // copy. For check boxes and radio buttons the focus frame hugs the label: a label
            // starting at 18 and 40 wide is framed from 17 to 59. A push button is framed just
            // inside its border instead.
            RECT r = text;
            DrawTextW(dc, info.text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
            int width = r.right - r.left;
            RECT f{text.left - 1, 0, text.left + width + 1, h};
            if (type == BS_PUSHBUTTON)
                f = RECT{1, 1, info.client.right - 1, h - 1};
            frame(dc, f, focus_colour);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

LRESULT static_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE: {
        auto data = std::make_unique<static_data>();
        auto *cs = reinterpret_cast<CREATESTRUCTW *>(lparam);
        // The low four bits of the style hold the kind of static control. For SS_ICON the window
        // name is the name of an icon resource, not text to show, so it is resolved here once and
        // kept for painting.
        if ((DWORD(cs->style) & 0x0f) == SS_ICON && cs->lpszName)
            data->icon = LoadIconW(cs->hInstance, cs->lpszName);
        set_data(hwnd, std::move(data));
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        control_info info = info_of(hwnd);
        HICON icon = nullptr;
        {
            lock_guard lock(window_lock());
            if (auto *d = data_locked<static_data>(hwnd))
                icon = d->icon;
        }
        fill_solid(dc, info.client, white);
        if ((info.style & 0x0f) == SS_ICON) {
            draw_icon(dc, 0, 0, icon);
        } else {
            set_text_colours(dc, black, white, false);
            RECT r = info.client;
            // DT_WORDBREAK breaks long text into lines at the width of the control, which is why
            // the vertical centring used for single lines is absent.
            UINT align = (info.style & 0x0f) == SS_CENTER ? DT_CENTER : DT_LEFT;
            DrawTextW(dc, info.text.c_str(), -1, &r, DT_WORDBREAK | align);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

// Keeps the caret inside the visible part of an edit box.
void scroll_to_caret(edit_data &d, const std::wstring &text, int width)
{
    // The caret's distance from the start of the text, before scrolling. The room leaves out both
    // insets and one pixel for the caret bar. In a box 60 wide room is 55: a caret at 80 scrolls
    // the text by 25, and moving the caret back to 10 lowers the scroll to 10. Between those
    // limits the scroll stays put.
    int caret_x = text_width(std::wstring_view(text).substr(0, d.caret));
    int room = std::max(1, width - 2 * text_inset - 1);
    if (caret_x - d.scroll > room)
        d.scroll = caret_x - room;
    if (caret_x < d.scroll)
        d.scroll = caret_x;
}

// Changes an edit box's text and caret under the lock, then repaints it.
template <class F> void edit(HWND hwnd, F change)
{
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        auto *d = data_locked<edit_data>(hwnd);
        if (!w || !d)
            return;
        // The change runs with the lock held, so it should touch just the text and caret it is
        // given and send no messages. The clamp and the scrolling after it depend on the final
        // text, so they must follow it.
        change(w->text, d->caret, w->style);
        d->caret = std::min(d->caret, w->text.size());
        scroll_to_caret(*d, w->text, w->rect.right - w->rect.left);
    }
    repaint(hwnd);
}

LRESULT edit_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        set_data(hwnd, std::make_unique<edit_data>());
        // The data has to be attached first, because edit() does nothing without it. The caret
        // starts behind any initial text.
        edit(hwnd, [](std::wstring &text, std::size_t &caret, DWORD) { caret = text.size(); });
        return 0;
    case WM_SETTEXT:
        // The default procedure stores the new text; only then can the caret be put at its end and
        // the scroll worked out.
        DefWindowProcW(hwnd, message, wparam, lparam);
        edit(hwnd, [](std::wstring &text, std::size_t &caret, DWORD) { caret = text.size(); });
        return TRUE;
    case WM_CHAR: {
        auto c = wchar_t(wparam);
        // Control characters are dropped here. Backspace also arrives as a character, and its
        // effect comes from WM_KEYDOWN below.
        if (c < 0x20)
            return 0;
        edit(hwnd, [c](std::wstring &text, std::size_t &caret, DWORD style) {
            // Leaves text and caret unchanged when a numeric box gets something other than a
            // digit.
            if ((style & ES_NUMBER) && (c < L'0' || c > L'9'))
                return;
            text.insert(caret, 1, c);
            caret++;
        });
        return 0;
    }
    case WM_KEYDOWN:
        edit(hwnd, [wparam](std::wstring &text, std::size_t &caret, DWORD) {
            // The caret steps back first and the character it then stands before is erased: "abc"
            // with the caret at 2 becomes "ac" with the caret at 1.
            if (wparam == VK_BACK && caret > 0)
                text.erase(--caret, 1);
            else if (wparam == VK_LEFT && caret > 0)
                caret--;
            else if (wparam == VK_RIGHT && caret < text.size())
                caret++;
        });
        return 0;
    case WM_LBUTTONDOWN: {
        set_focus(hwnd);
        // The coordinate is a signed 16-bit value, so the cast keeps a negative position negative.
        int x = short(LOWORD(ULONG_PTR(lparam)));
        edit(hwnd, [hwnd, x](std::wstring &text, std::size_t &caret, DWORD) {
            int scroll = 0;
            // No lock is taken here because edit() already holds it while it runs this function.
            if (auto *d = data_locked<edit_data>(hwnd))
                scroll = d->scroll;
            // The caret goes to the character boundary nearest the tap.
            std::size_t best = 0;
            int best_distance = 1 << 30;
            // The loop includes the text's length, so a tap past the end puts the caret behind the
            // last character. With characters 8 wide and no scroll the boundaries lie at 2, 10 and
            // 18; a tap at 13 gives caret 1. On a tie the earlier boundary stays.
            for (std::size_t k = 0; k <= text.size(); k++) {
                int bx = text_inset - scroll + text_width(std::wstring_view(text).substr(0, k));
                if (std::abs(bx - x) < best_distance) {
                    best_distance = std::abs(bx - x);
                    best = k;
                }
            }
            caret = best;
        });
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        repaint(hwnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        control_info info = info_of(hwnd);
        std::size_t caret = 0;
        int scroll = 0;
        {
            lock_guard lock(window_lock());
            if (auto *d = data_locked<edit_data>(hwnd)) {
                caret = d->caret;
                scroll = d->scroll;
            }
        }
        fill_solid(dc, info.client, white);
        set_text_colours(dc, black, white, false);
        // Scrolling moves the start of the text left, past the edge of the control: a scroll of 25
        // puts it at -23.
        RECT r{text_inset - scroll, 1, info.client.right - 1, info.client.bottom - 1};
        DrawTextW(dc, info.text.c_str(), -1, &r, DT_VCENTER | DT_SINGLELINE);
        // The frame comes after the text, which runs under it when scrolled.
        frame(dc, info.client, info.focused ? focus_colour : black);
        if (info.focused) {
            // Text and caret were copied under separate locks, and the text may have become
            // shorter in between, hence the min.
            int x = text_inset - scroll +
                    text_width(
                        std::wstring_view(info.text).substr(0, std::min(caret, info.text.size())));
            fill_solid(dc, RECT{x, 2, x + 1, info.client.bottom - 2}, black);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

// Moves a list box's selection by one item (the Left/Right keys and the up-down control).
void step_selection(HWND list, int direction)
{
    bool changed = false;
    DWORD style = info_of(list).style;
    {
        lock_guard lock(window_lock());
        auto *d = data_locked<list_data>(list);
        if (!d || d->items.empty())
            return;
        int n = int(d->items.size());
        // Without a selection either direction chooses the first item.
        int next = d->selection < 0 ? 0 : d->selection + direction;
        bool wrap = false;
        // Wrapping is a style of the paired up-down control, so a list without one stops at its
        // ends.
        if (window *u = find_window_locked(d->up_down))
            wrap = (u->style & UDS_WRAP) != 0;
        // Adding n keeps the remainder from going negative: with five items, -1 becomes 4 and 5
        // becomes 0. Without wrapping the same values stay at 0 and 4.
        next = wrap ? (next + n) % n : std::clamp(next, 0, n - 1);
        changed = next != d->selection;
        d->selection = next;
    }
    // At an end, or in a wrapping list with one item, the selection stays the same and the parent
    // hears nothing.
    if (!changed)
        return;
    repaint(list);
    if (style & LBS_NOTIFY)
        notify(list, LBN_SELCHANGE);
}

LRESULT list_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    int line = system_font_metrics().height;
    switch (message) {
    case WM_CREATE:
        set_data(hwnd, std::make_unique<list_data>());
        return 0;
    // Messages that change the list share one locked section and repaint after it. They send no
    // LBN_SELCHANGE; that is left to taps and keys.
    case LB_ADDSTRING:
    case LB_RESETCONTENT:
    case LB_SETCURSEL:
    case LB_SETITEMDATA: {
        LRESULT result = 0;
        {
            lock_guard lock(window_lock());
            auto *d = data_locked<list_data>(hwnd);
            if (!d)
                return LB_ERR;
            int n = int(d->items.size());
            int index = int(wparam);
            if (message == LB_ADDSTRING) {
                auto text = reinterpret_cast<LPCWSTR>(lparam);
                d->items.emplace_back(text ? text : L"", 0);
                // The count before the insertion is the index of the new item, because items are
                // appended at the end.
                result = n;
            } else if (message == LB_RESETCONTENT) {
                d->items.clear();
                d->selection = -1;
                d->top = 0;
            } else if (message == LB_SETCURSEL) {
                // An index out of range, -1 included, clears the selection and returns LB_ERR.
                bool valid = index >= 0 && index < n;
                d->selection = valid ? index : -1;
                result = valid ? index : LB_ERR;
            } else {
                if (index < 0 || index >= n)
                    return LB_ERR;
                d->items[std::size_t(index)].second = lparam;
            }
        }
        repaint(hwnd);
        return result;
    }
    case LB_GETCURSEL:
    case LB_GETCOUNT:
    case LB_GETITEMDATA:
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
        lock_guard lock(window_lock());
        auto *d = data_locked<list_data>(hwnd);
        if (!d)
            return LB_ERR;
        if (message == LB_GETCURSEL)
            return d->selection < 0 ? LB_ERR : d->selection;
        if (message == LB_GETCOUNT)
            return LRESULT(d->items.size());
        int index = int(wparam);
        if (index < 0 || index >= int(d->items.size()))
            return LB_ERR;
        const auto &item = d->items[std::size_t(index)];
        if (message == LB_GETITEMDATA)
            return item.second;
        if (message == LB_GETTEXT) {
            // The caller must provide room for the text and its terminator, one more than
            // LB_GETTEXTLEN returns; no size is passed along to check against.
            auto buffer = reinterpret_cast<LPWSTR>(lparam);
            if (!buffer)
                return LB_ERR;
            std::copy(item.first.begin(), item.first.end(), buffer);
            buffer[item.first.size()] = 0;
        }
        return LRESULT(item.first.size());
    }
    case WM_LBUTTONDOWN: {
        set_focus(hwnd);
        int y = short(HIWORD(ULONG_PTR(lparam)));
        int index;
        {
            lock_guard lock(window_lock());
            auto *d = data_locked<list_data>(hwnd);
            if (!d)
                return 0;
            // One pixel is taken off for the frame. With rows 16 high, top 3 and a tap at y 40, 39
            // / 16 is 2 and the row is 5. A tap below the last item or on the selected one ends
            // here without a notification.
            index = d->top + (y - 1) / line;
            if (index < 0 || index >= int(d->items.size()) || index == d->selection)
                return 0;
            d->selection = index;
        }
        repaint(hwnd);
        if (info_of(hwnd).style & LBS_NOTIFY)
            notify(hwnd, LBN_SELCHANGE);
        return 0;
    }
    case WM_KEYDOWN: {
        bool spinner;
        {
            lock_guard lock(window_lock());
            auto *d = data_locked<list_data>(hwnd);
            spinner = d && d->up_down;
        }
        // A list paired with an up-down control is stepped with Left and Right, a plain one with
        // Up and Down; the other pair of keys is ignored.
        if ((spinner && (wparam == VK_LEFT || wparam == VK_RIGHT)) ||
            (!spinner && (wparam == VK_UP || wparam == VK_DOWN)))
            step_selection(hwnd, wparam == VK_LEFT || wparam == VK_UP ? -1 : 1);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        repaint(hwnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        control_info info = info_of(hwnd);
        std::vector<std::wstring> texts;
        int selection, top, visible;
        {
            lock_guard lock(window_lock());
            auto *d = data_locked<list_data>(hwnd);
            if (!d) {
                EndPaint(hwnd, &ps);
                return 0;
            }
            // Scrolling happens while painting, by moving top just far enough to show the
            // selection. With a client height of 66 and rows of 16, four rows fit; selection 6
            // with top 0 moves top to 3, showing rows 3 to 6.
            visible = std::max(1, (info.client.bottom - 2) / line);
            if (d->selection >= 0 && d->selection < d->top)
                d->top = d->selection;
            if (d->selection >= d->top + visible)
                d->top = d->selection - visible + 1;
            // The texts are copied so that drawing can run without the lock.
            for (auto &item : d->items)
                texts.push_back(item.first);
            selection = d->selection;
            top = d->top;
        }
        fill_solid(dc, info.client, white);
        frame(dc, info.client, info.focused ? focus_colour : black);
        for (int k = top; k < int(texts.size()); k++) {
            RECT r{1, 1 + (k - top) * line, info.client.right - 1, 1 + (k - top + 1) * line};
            if (r.top >= info.client.bottom - 1)
                break;
            // A row that fits only in part is cut off above the bottom frame line.
            r.bottom = std::min<LONG>(r.bottom, info.client.bottom - 1);
            bool selected = k == selection && visible > 1; // a one-line list shows no bar
            COLORREF back = selected ? focus_colour : white;
            fill_solid(dc, r, back);
            set_text_colours(dc, selected ? white : black, back, false);
            RECT t = r;
            t.left += text_inset;
            DrawTextW(dc, texts[std::size_t(k)].c_str(), -1, &t, DT_VCENTER | DT_SINGLELINE);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

void arrow(HDC dc, const RECT &r, int direction, bool horizontal)
{
    // A filled triangle pointing left/up (direction -1) or right/down (+1).
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // The triangle is built from size + 1 one-pixel strips, each 2 * reach + 1 long. In a 16 by 16
    // area size is 4, and for direction -1 the strips measure 1, 3, 5, 7 and 9, so the tip comes
    // first; for +1 the order is reversed.
    int size = std::max(2, std::min(r.right - r.left, r.bottom - r.top) / 4);
    for (int k = 0; k <= size; k++) {
        int reach = direction < 0 ? k : size - k;
        if (horizontal)
            fill_solid(dc,
                       RECT{cx - size / 2 + k, cy - reach, cx - size / 2 + k + 1, cy + reach + 1},
                       black);
        else
            fill_solid(dc,
                       RECT{cx - reach, cy - size / 2 + k, cx + reach + 1, cy - size / 2 + k + 1},
                       black);
    }
}

// Keeps no position of its own: a tap steps the selection of the paired list, which repaints and
// notifies its own parent.
LRESULT up_down_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        set_data(hwnd, std::make_unique<up_down_data>());
        return 0;
    case WM_LBUTTONDOWN: {
        control_info info = info_of(hwnd);
        HWND buddy;
        {
            lock_guard lock(window_lock());
            auto *d = data_locked<up_down_data>(hwnd);
            buddy = d ? d->buddy : nullptr;
        }
        if (!buddy)
            return 0;
        bool horizontal = (info.style & UDS_HORZ) != 0;
        int x = short(LOWORD(ULONG_PTR(lparam))), y = short(HIWORD(ULONG_PTR(lparam)));
        // Uses the same halving as WM_PAINT, so a tap acts on the arrow drawn under it, also at
        // odd sizes: a width of 15 splits into 7 and 8.
        bool first_half = horizontal ? x < info.client.right / 2 : y < info.client.bottom / 2;
        // Focus goes to the list, so the arrow keys carry on from the tap. A buddy that is not a
        // list takes the focus, and step_selection then returns without effect.
        set_focus(buddy);
        step_selection(buddy, first_half ? -1 : 1);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        control_info info = info_of(hwnd);
        bool horizontal = (info.style & UDS_HORZ) != 0;
        RECT a = info.client, b = info.client;
        if (horizontal)
            a.right = b.left = info.client.right / 2;
        else
            a.bottom = b.top = info.client.bottom / 2;
        for (const RECT &r : {a, b}) {
            fill_solid(dc, r, RGB(236, 233, 216));
            frame(dc, r, black);
        }
        arrow(dc, a, -1, horizontal);
        arrow(dc, b, 1, horizontal);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

} // namespace

void register_control_classes()
{
    // The initializer of a static local runs once, even when several threads arrive together, so
    // repeated calls register nothing twice.
    static bool done = [] {
        register_system_class(L"BUTTON", button_proc, window_kind::control, true);
        register_system_class(L"STATIC", static_proc, window_kind::control, false);
        register_system_class(L"EDIT", edit_proc, window_kind::control, true);
        register_system_class(L"LISTBOX", list_proc, window_kind::control, true);
        register_system_class(UPDOWN_CLASS, up_down_proc, window_kind::control, false);
        return true;
    }();
    (void)done;
}

// Run this once, after the dialog's children exist. A second run would take the width of the
// up-down control off its buddy again.
void attach_up_down_controls(HWND dialog)
{
    // New positions are collected during the walk and applied once the lock is released.
    std::vector<std::pair<HWND, RECT>> moves;
    {
        lock_guard lock(window_lock());
        window *d = find_window_locked(dialog);
        if (!d)
            return;
        window *previous = nullptr;
        for (HWND child : d->children) {
            window *c = find_window_locked(child);
            if (!c)
                continue;
            auto *u = dynamic_cast<up_down_data *>(c->extra.get());
            // The buddy is the child just before the control in the dialog's order, whatever its
            // type; an up-down control that comes first stays unpaired.
            if (u && (c->style & UDS_AUTOBUDDY) && previous) {
                u->buddy = previous->handle;
                // The link back to the control switches the list's keys to Left and Right, gives
                // it the wrap style and changes what type_of_control reports.
                if (auto *list = dynamic_cast<list_data *>(previous->extra.get()))
                    list->up_down = child;
                if (c->style & UDS_ALIGNRIGHT) {
                    // The up-down control takes the right end of its buddy.
                    RECT b = previous->rect;
                    LONG width = c->rect.right - c->rect.left;
                    // A control without a width gets twice its buddy's height, which makes each
                    // half square. For a buddy from 10 to 110 and 14 high the width is 28: the
                    // control covers 82 to 110 and the buddy ends at 82. The control's rectangle
                    // must be taken before the buddy's right edge moves.
                    if (width <= 0)
                        width = 2 * (b.bottom - b.top);
                    RECT mine{b.right - width, b.top, b.right, b.bottom};
                    b.right -= width;
                    moves.emplace_back(previous->handle, b);
                    moves.emplace_back(child, mine);
                }
            }
            previous = c;
        }
    }
    for (auto &[h, r] : moves)
        move_window(h, r);
}

// Judges by the attached data, not the class name. Static and up-down controls, and handles
// without a window, count as other; a list is reported with its up-down control only after
// attach_up_down_controls has run.
control_type type_of_control(HWND control)
{
    lock_guard lock(window_lock());
    window *w = find_window_locked(control);
    if (!w)
        return control_type::other;
    if (auto *list = dynamic_cast<list_data *>(w->extra.get()))
        return list->up_down ? control_type::list_with_up_down : control_type::list;
    if (dynamic_cast<button_data *>(w->extra.get()))
        return control_type::button;
    if (dynamic_cast<edit_data *>(w->extra.get()))
        return control_type::edit;
    return control_type::other;
}

} // namespace stonewit::platform
