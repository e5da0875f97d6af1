// Menus with grayed items, the shell's menu bar at the bottom of the screen and its
// drop-down menus.
#include "menus.h"

#include "core.h"
#include "gdi.h"
#include "resource_tables.h"
#include "screen.h"
#include "text.h"

#include <algorithm>

namespace stonewit::platform {

namespace {

// Puts a row of buttons along the bottom of the screen and opens a list above a button that has a
// submenu. SHCreateMenuBar builds the menu tree and the buttons from resources and hangs them on
// the bar window. A tap on the bar posts WM_COMMAND to its owner or opens a drop-down, which
// captures input and posts the chosen item to that same owner. The menu table and the windows'
// data are shared under the window lock: functions ending in _locked expect it held, while windows
// are created, shown and destroyed with it released.
constexpr LPCWSTR menubar_class = L"stonewit_menubar";
constexpr LPCWSTR dropdown_class = L"stonewit_dropdown";
constexpr COLORREF bar_colour = RGB(236, 233, 216);
constexpr COLORREF grayed_colour = RGB(160, 160, 160);
constexpr COLORREF highlight_colour = RGB(0, 51, 153);
constexpr int button_padding = 8;

// An entry with a popup is a submenu heading with id 0; an entry without one is a command.
struct menu_item {
    UINT id;
    std::wstring text;
    UINT state; // MF_GRAYED, MF_DISABLED
    HMENU popup;
};

struct menu_data {
    std::vector<menu_item> items;
};

// Menus, guarded by the window lock.
std::map<std::uintptr_t, std::unique_ptr<menu_data>> &menus()
{
    // Allocated once and never deleted, so no static destructor takes the table away from threads
    // still running at exit.
    static auto *m = new std::map<std::uintptr_t, std::unique_ptr<menu_data>>;
    return *m;
}
// Guarded by the window lock too. Starting at 1 keeps the null handle out of the table.
std::uintptr_t next_menu = 1;

// Null for a null, unknown or freed handle, so callers can pass a stale handle and need only test
// the result. The pointer is good until the menu is freed.
menu_data *menu_of_locked(HMENU h)
{
    auto it = menus().find(reinterpret_cast<std::uintptr_t>(h));
    return it == menus().end() ? nullptr : it->second.get();
}

HMENU new_menu_locked()
{
    // Numbers become multiples of four: the first menu is 4, the second 8.
    auto h = reinterpret_cast<HMENU>(next_menu++ << 2);
    menus()[reinterpret_cast<std::uintptr_t>(h)] = std::make_unique<menu_data>();
    return h;
}

// Frees submenus before the menu itself. Erasing them leaves m valid, because each menu_data is a
// separate allocation.
void free_menu_locked(HMENU h)
{
    menu_data *m = menu_of_locked(h);
    if (!m)
        return;
    for (menu_item &item : m->items)
        if (item.popup)
            free_menu_locked(item.popup);
    menus().erase(reinterpret_cast<std::uintptr_t>(h));
}

// Builds a tree of two levels. Popups keep their resource order, since a bar button refers to its
// popup by position in the top menu.
HMENU load_menu_locked(const menu_resource &resource)
{
    HMENU top = new_menu_locked();
    for (const popup_resource &p : resource.popups) {
        HMENU popup = new_menu_locked();
        for (const menu_item_resource &i : p.items)
            menu_of_locked(popup)->items.push_back(
                menu_item{i.id, i.text ? i.text : L"", MF_ENABLED, nullptr});
        menu_of_locked(top)->items.push_back(
            menu_item{0, p.text ? p.text : L"", MF_ENABLED, popup});
    }
    return top;
}

// Searches depth first and returns the first match. Headings are skipped, so their id 0 is not
// mistaken for a command. The result points into the item vector: use it only while the lock is
// held.
menu_item *find_item_locked(HMENU h, UINT id)
{
    menu_data *m = menu_of_locked(h);
    if (!m)
        return nullptr;
    for (menu_item &item : m->items) {
        if (!item.popup && item.id == id)
            return &item;
        if (item.popup)
            if (menu_item *inner = find_item_locked(item.popup, id))
                return inner;
    }
    return nullptr;
}

struct bar_button {
    int command;
    std::wstring text;
    bool enabled;
    // Position in the bar's top menu; negative for a button that is a plain command.
    int popup;
    RECT rect;
};

struct menubar_data : window_extra {
    HMENU menu{};
    std::vector<bar_button> buttons;
};

struct dropdown_data : window_extra {
    HMENU popup{};
    HWND bar{};
    int highlight = -1;
};

// Null when the window is gone, has no data yet or carries data of another type. Messages that
// arrive during CreateWindowExW, before the data is attached, rely on this.
template <class T> T *extra_locked(HWND h)
{
    window *w = find_window_locked(h);
    return w ? dynamic_cast<T *>(w->extra.get()) : nullptr;
}

// Sizing, painting and hit testing of a drop-down all use this height and must agree on it.
int item_height() { return system_font_metrics().height + 6; }

HMENU popup_of_locked(const menubar_data &bar, int popup_index)
{
    menu_data *top = menu_of_locked(bar.menu);
    if (!top || popup_index < 0 || popup_index >= int(top->items.size()))
        return nullptr;
    return top->items[std::size_t(popup_index)].popup;
}

// Posting rather than sending keeps the receiver's window procedure from running under the lock.
// The id is cut to 16 bits, and a missing window drops the command.
void post_command_locked(HWND to, int command)
{
    if (window *w = find_window_locked(to))
        post_locked(w, WM_COMMAND, MAKEWPARAM(WORD(command), 0), 0);
}

void open_dropdown(HWND bar_hwnd, const bar_button &button, HMENU popup)
{
    std::size_t count = 0;
    int widest = 0;
    RECT bar_rect{};
    {
        lock_guard lock(window_lock());
        menu_data *m = menu_of_locked(popup);
        window *bar = find_window_locked(bar_hwnd);
        if (!m || !bar)
            return;
        count = m->items.size();
        for (const menu_item &item : m->items)
            widest = std::max(widest, text_width(item.text));
        bar_rect = bar->rect;
    }
    // The 2 is a one-pixel border above and below: three items of height 20 give 62.
    int width = widest + 3 * button_padding, height = int(count) * item_height() + 2;
    int screen_width;
    {
        lock_guard lock(window_lock());
        screen_width = screen_locked().width;
    }
    // Shifts the list left when it would pass the right edge: on a 176-pixel screen, a width of 84
    // and a button at 120 give x = 92. A list wider than the screen starts at 0.
    int x = std::max(0, std::min<int>(bar_rect.left + button.rect.left, screen_width - width));
    HWND drop = CreateWindowExW(0, dropdown_class, L"", WS_POPUP, x, bar_rect.top - height, width,
                                height, bar_hwnd, nullptr, nullptr, nullptr);
    if (!drop)
        return;
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(drop);
        auto data = std::make_unique<dropdown_data>();
        data->popup = popup;
        data->bar = bar_hwnd;
        w->extra = std::move(data);
        // With the capture, taps outside the list reach dropdown_proc too, which closes it on
        // them.
        set_input_capture_locked(drop);
    }
    ShowWindow(drop, SW_SHOW);
}

LRESULT menubar_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        fill_solid(dc, client, bar_colour);
        fill_solid(dc, RECT{0, 0, client.right, 1}, RGB(128, 128, 128));
        // Works on a copy so that the drawing calls run without the lock.
        std::vector<bar_button> buttons;
        {
            lock_guard lock(window_lock());
            if (auto *bar = extra_locked<menubar_data>(hwnd))
                buttons = bar->buttons;
        }
        for (bar_button &b : buttons) {
            set_text_colours(dc, b.enabled ? RGB(0, 0, 0) : grayed_colour, bar_colour, false);
            DrawTextW(dc, b.text.c_str(), -1, &b.rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            fill_solid(dc, RECT{b.rect.right - 1, 4, b.rect.right, client.bottom - 4},
                       RGB(160, 160, 160));
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        int x = short(LOWORD(ULONG_PTR(lparam))), y = short(HIWORD(ULONG_PTR(lparam)));
        bar_button hit{};
        HMENU popup = nullptr;
        HWND owner = nullptr;
        {
            lock_guard lock(window_lock());
            auto *bar = extra_locked<menubar_data>(hwnd);
            window *w = find_window_locked(hwnd);
            if (!bar || !w)
                return 0;
            owner = w->owner;
            auto it =
                std::find_if(bar->buttons.begin(), bar->buttons.end(), [&](const bar_button &b) {
                    // Right and bottom edges are exclusive, so the x shared by two neighbours
                    // belongs to the right one.
                    return x >= b.rect.left && x < b.rect.right && y >= b.rect.top &&
                           y < b.rect.bottom;
                });
            if (it == bar->buttons.end() || !it->enabled)
                return 0;
            // Copied because the iterator must not be used once the lock is released.
            hit = *it;
            popup = popup_of_locked(*bar, hit.popup);
            if (!popup) {
                post_command_locked(owner, hit.command);
                return 0;
            }
        }
        open_dropdown(hwnd, hit, popup);
        return 0;
    }
    // Finds the popup by the button's command id; the handle returned can be passed to
    // EnableMenuItem.
    case SHCMBM_GETSUBMENU: {
        lock_guard lock(window_lock());
        auto *bar = extra_locked<menubar_data>(hwnd);
        if (!bar)
            return 0;
        for (const bar_button &b : bar->buttons)
            if (b.command == int(lparam))
                return reinterpret_cast<LRESULT>(popup_of_locked(*bar, b.popup));
        return 0;
    }
    case SHCMBM_OVERRIDEKEY: {
        if (wparam != VK_TBACK)
            return FALSE;
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        if (!w)
            return FALSE;
        unsigned mask = LOWORD(ULONG_PTR(lparam)), values = HIWORD(ULONG_PTR(lparam));
        // Changes only the bits named in the mask: flags 01 with mask 10 and values 10 become 11.
        w->back_key_flags = (w->back_key_flags & ~mask) | (values & mask);
        return TRUE;
    }
    case WM_DESTROY: {
        lock_guard lock(window_lock());
        // The bar owns the menu tree and a drop-down only borrows a handle. A drop-down still open
        // afterwards finds no menu and paints an empty list.
        if (auto *bar = extra_locked<menubar_data>(hwnd))
            free_menu_locked(bar->menu);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

// Call with the lock released: the WM_DESTROY handler takes it.
void close_dropdown(HWND hwnd) { DestroyWindow(hwnd); }

// Chooses item k of the drop-down: closes it and sends the command, unless the item is grayed.
void choose_item(HWND hwnd, int k)
{
    {
        lock_guard lock(window_lock());
        auto *drop = extra_locked<dropdown_data>(hwnd);
        menu_data *m = drop ? menu_of_locked(drop->popup) : nullptr;
        // Also rejects -1, which Return passes when nothing is highlighted; the list then stays
        // open.
        if (!m || k < 0 || k >= int(m->items.size()))
            return;
        const menu_item &item = m->items[std::size_t(k)];
        if (item.state & (MF_GRAYED | MF_DISABLED))
            return;
        window *bar = find_window_locked(drop->bar);
        if (bar)
            post_command_locked(bar->owner, int(item.id));
    }
    close_dropdown(hwnd);
}

LRESULT dropdown_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        // Black first, then white one pixel further in, which leaves a black frame.
        fill_solid(dc, client, RGB(0, 0, 0));
        fill_solid(dc, RECT{1, 1, client.right - 1, client.bottom - 1}, RGB(255, 255, 255));
        std::vector<menu_item> items;
        int highlight = -1;
        {
            lock_guard lock(window_lock());
            auto *drop = extra_locked<dropdown_data>(hwnd);
            if (menu_data *m = drop ? menu_of_locked(drop->popup) : nullptr) {
                items = m->items;
                highlight = drop->highlight;
            }
        }
        int h = item_height();
        for (std::size_t k = 0; k < items.size(); k++) {
            RECT r{1, 1 + int(k) * h, client.right - 1, 1 + int(k + 1) * h};
            bool grayed = items[k].state & (MF_GRAYED | MF_DISABLED);
            COLORREF back = int(k) == highlight ? highlight_colour : RGB(255, 255, 255);
            // Gray wins over the highlight for the text, while the row still gets the highlight
            // background.
            COLORREF fore = grayed                ? grayed_colour
                            : int(k) == highlight ? RGB(255, 255, 255)
                                                  : RGB(0, 0, 0);
            fill_solid(dc, r, back);
            set_text_colours(dc, fore, back, false);
            RECT text = r;
            text.left += button_padding;
            DrawTextW(dc, items[k].text.c_str(), -1, &text, DT_VCENTER | DT_SINGLELINE);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        // The casts to short keep the sign: under capture, a tap above or left of the list has
        // negative coordinates.
        int x = short(LOWORD(ULONG_PTR(lparam))), y = short(HIWORD(ULONG_PTR(lparam)));
        RECT client;
        GetClientRect(hwnd, &client);
        if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) {
            close_dropdown(hwnd);
            return 0;
        }
        // Takes off the top border: with height 20, y = 45 gives item 2. In a list of three, the
        // bottom border at y = 61 gives 3, which choose_item rejects.
        choose_item(hwnd, (y - 1) / item_height());
        return 0;
    }
    case WM_KEYDOWN: {
        int chosen = -1;
        {
            lock_guard lock(window_lock());
            auto *drop = extra_locked<dropdown_data>(hwnd);
            menu_data *m = drop ? menu_of_locked(drop->popup) : nullptr;
            if (!m)
                return 0;
            int n = int(m->items.size());
            if (wparam == VK_UP || wparam == VK_DOWN) {
                int dir = wparam == VK_UP ? -1 : 1;
                // At most n steps, so every item is tried once; if all are grayed the highlight
                // stays. An empty menu skips the loop and its division by n.
                for (int k = 1; k <= n; k++) {
                    // Adding 2n keeps the sum from going negative. With three items and no
                    // highlight, Down gives (-1 + 1 + 6) % 3 = 0 and Up gives (0 - 1 + 6) % 3 = 2,
                    // the last.
                    int next = ((drop->highlight < 0 ? (dir > 0 ? -1 : 0) : drop->highlight) +
                                dir * k + 2 * n) %
                               n;
                    if (!(m->items[std::size_t(next)].state & (MF_GRAYED | MF_DISABLED))) {
                        drop->highlight = next;
                        break;
                    }
                }
                if (window *w = find_window_locked(hwnd))
                    invalidate_locked(w, nullptr, false);
                return 0;
            }
            // -2 stands for any other key, which closes the list without choosing.
            chosen = wparam == VK_RETURN ? drop->highlight : -2;
        }
        if (chosen == -2)
            close_dropdown(hwnd);
        else
            choose_item(hwnd, chosen);
        return 0;
    }
    case WM_DESTROY: {
        lock_guard lock(window_lock());
        // Leaves the capture alone if another window has taken it since.
        if (input_capture_locked() == hwnd)
            set_input_capture_locked(nullptr);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

void register_menu_classes()
{
    // The static initialiser runs once even when several threads create menu bars.
    static bool done = [] {
        register_system_class(menubar_class, menubar_proc, window_kind::menubar, false);
        register_system_class(dropdown_class, dropdown_proc, window_kind::dropdown, false);
        return true;
    }();
    (void)done;
}

} // namespace

// Posts the command directly, without opening a drop-down. The first button or item with the id
// decides: if it is grayed, the search ends there.
bool choose_menu_command(int id)
{
    lock_guard lock(window_lock());
    window *fg = foreground_locked();
    window *bar_window = fg ? menubar_of_locked(fg) : nullptr;
    auto *bar = bar_window ? dynamic_cast<menubar_data *>(bar_window->extra.get()) : nullptr;
    if (!bar)
        return false;
    for (const bar_button &b : bar->buttons) {
        if (b.popup < 0 && b.command == id) {
            if (!b.enabled)
                return false;
            post_command_locked(fg->handle, id);
            return true;
        }
        menu_item *item = find_item_locked(popup_of_locked(*bar, b.popup), UINT(id));
        if (item) {
            if (!b.enabled || (item->state & (MF_GRAYED | MF_DISABLED)))
                return false;
            post_command_locked(fg->handle, id);
            return true;
        }
    }
    return false;
}

} // namespace stonewit::platform

namespace stonewit {

using namespace platform;

DWORD EnableMenuItem(HMENU menu, UINT id, UINT flags)
{
    lock_guard lock(window_lock());
    menu_item *item = nullptr;
    // A position counts only the menu's direct entries and can reach a heading; an id is also
    // looked up in submenus.
    if (flags & MF_BYPOSITION) {
        menu_data *m = menu_of_locked(menu);
        if (m && id < m->items.size())
            item = &m->items[id];
    } else {
        item = find_item_locked(menu, id);
    }
    if (!item)
        return 0xFFFFFFFF;
    DWORD previous = item->state & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so flags without either enable the item.
    item->state = flags & (MF_GRAYED | MF_DISABLED);
    // Repaints every open drop-down, whichever menu it shows. Bar buttons keep their own enabled
    // flag and are not affected.
    for (HWND h : z_order_locked())
        if (window *w = find_window_locked(h); w && w->kind == window_kind::dropdown)
            invalidate_locked(w, nullptr, false);
    return previous;
}

BOOL SHCreateMenuBar(SHMENUBARINFO *info)
{
    if (!info ||
        (info->cbSize != sizeof(SHMENUBARINFO) && info->cbSize != SHMENUBARINFO_DEVICE_SIZE))
        return FALSE;
    const menubar_resource *resource = find_menubar(WORD(info->nToolBarId));
    if (!resource)
        return FALSE;
    register_menu_classes();
    RECT rect;
    {
        lock_guard lock(window_lock());
        if (!find_window_locked(info->hwndParent))
            return FALSE;
        screen_geometry s = screen_locked();
        rect = RECT{0, s.height - s.bar_height, s.width, s.height};
    }
    HWND bar = CreateWindowExW(0, menubar_class, L"", WS_POPUP, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, info->hwndParent,
                               nullptr, info->hInstRes, nullptr);
    if (!bar)
        return FALSE;
    {
        lock_guard lock(window_lock());
        auto data = std::make_unique<menubar_data>();
        if (resource->menu)
            if (const menu_resource *m = find_menu(resource->menu))
                data->menu = load_menu_locked(*m);
        int x = 0;
        for (const menubar_button_resource &b : resource->buttons) {
            std::wstring text = string_of(b.text_string);
            // Buttons are packed from the left: a text 30 wide makes a button of 46, and the next
            // starts at x = 46.
            int width = text_width(text) + 2 * button_padding;
            data->buttons.push_back(bar_button{b.command, text, (b.state & TBSTATE_ENABLED) != 0,
                                               b.popup,
                                               RECT{x, 0, x + width, rect.bottom - rect.top}});
            x += width;
        }
        // Attached before the bar is shown, so its first visible paint finds the buttons.
        find_window_locked(bar)->extra = std::move(data);
    }
    ShowWindow(bar, SW_SHOW);
    info->hwndMB = bar;
    return TRUE;
}

} // namespace stonewit
