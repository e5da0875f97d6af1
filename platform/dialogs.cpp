// Modal dialogs from templates: dialog units of the system font, the modal loop with the
// dialog keys, EndDialog, and the shell's full-screen dialogs and Back key forwarding.
#include "controls.h"
#include "core.h"
#include "gdi.h"
#include "screen.h"
#include "text.h"

#include <algorithm>

namespace stonewit::platform {

namespace {

// Runs template dialogs modally on the calling thread. Each dialog window carries a dialog_data
// with the caller's procedure and, once ended, the result. DialogBoxIndirectParamW builds the
// window and its controls, sends WM_INITDIALOG, disables the owner and pumps messages. EndDialog
// only records the result and posts a message; the loop sees the ended flag at its next turn and
// destroys the window. Shared state is read under the window lock, which is released before
// messages are sent.
constexpr LPCWSTR dialog_class = L"stonewit_dialog";

// Owned by the window's extra, so it goes away with the window. The result counts only once ended
// is set.
struct dialog_data : window_extra {
    DLGPROC proc{};
    bool ended = false;
    INT_PTR result = 0;
};

// The caller holds the window lock, and the pointer is good only while it does. A handle that is
// gone and a window of another kind both give null.
dialog_data *dialog_locked(HWND h)
{
    window *w = find_window_locked(h);
    return w ? dynamic_cast<dialog_data *>(w->extra.get()) : nullptr;
}

LRESULT dialog_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The procedure is copied out and called after the lock is released, since it may call
    // EndDialog, which takes the same non-recursive lock. Until create_dialog has stored the data,
    // proc stays null and messages get the default handling below.
    DLGPROC proc = nullptr;
    {
        lock_guard lock(window_lock());
        if (dialog_data *d = dialog_locked(hwnd))
            proc = d->proc;
    }
    if (proc) {
        INT_PTR handled = proc(hwnd, message, wparam, lparam);
        // A nonzero answer ends the handling. For WM_INITDIALOG zero is returned as well, because
        // DialogBoxIndirectParamW reads it to decide about the focus.
        if (handled || message == WM_INITDIALOG)
            return handled;
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        fill_solid(dc, client, RGB(255, 255, 255));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE:
        // Closing becomes a Cancel command to the dialog procedure; the dialog ends only if that
        // procedure calls EndDialog.
        PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

// The dialog's controls that take the focus, in creation order.
std::vector<HWND> focus_chain(HWND dialog)
{
    lock_guard lock(window_lock());
    std::vector<HWND> chain;
    if (window *d = find_window_locked(dialog))
        for (HWND child : d->children)
            if (window *c = find_window_locked(child);
                c && c->focusable && c->visible && c->enabled)
                chain.push_back(child);
    return chain;
}

// Scrolls the controls of a dialog taller than the screen by whole lines.
void scroll_dialog(HWND dialog, int direction)
{
    std::vector<std::pair<HWND, RECT>> moves;
    {
        lock_guard lock(window_lock());
        window *d = find_window_locked(dialog);
        if (!d || d->children.empty())
            return;
        // The extremes start far outside screen coordinates, so the first control found replaces
        // both.
        LONG top = 1 << 30, bottom = -(1 << 30);
        for (HWND child : d->children)
            if (window *c = find_window_locked(child)) {
                top = std::min(top, c->rect.top);
                bottom = std::max(bottom, c->rect.bottom);
            }
        LONG height = d->rect.bottom - d->rect.top;
        // The step is cut to what is left to reveal. With 16-pixel lines, a height of 300 and the
        // lowest control ending at 310, Down gives min(16, 10) = 10. With the top at -6 and a
        // margin of 4, Up gives max(-16, -10) = -10.
        LONG step = system_font_metrics().height * direction;
        // Downwards while content is hidden below, upwards until the first control is at the
        // top margin again.
        step = direction > 0 ? std::min<LONG>(step, std::max<LONG>(0, bottom - height))
                             : std::max<LONG>(step, std::min<LONG>(0, top - dialog_y(2)));
        if (step == 0)
            return;
        // Rectangles are gathered under the lock and applied after it is released, because
        // move_window sends WM_SIZE. A positive step moves the controls up.
        for (HWND child : d->children)
            if (window *c = find_window_locked(child))
                moves.emplace_back(child, RECT{c->rect.left, c->rect.top - step, c->rect.right,
                                               c->rect.bottom - step});
        invalidate_locked(d, nullptr, true);
    }
    for (auto &[h, r] : moves)
        move_window(h, r);
}

// The dialog keys: Up and Down move the focus (or scroll a dialog without focusable
// controls), Enter chooses OK unless a button has the focus. True when the key was used.
bool dialog_key(HWND dialog, const MSG &msg)
{
    if (msg.message != WM_KEYDOWN)
        return false;
    HWND focus = nullptr;
    {
        lock_guard lock(window_lock());
        window *target = find_window_locked(msg.hwnd);
        // The loop retrieves messages for every window of the thread, so keys for windows other
        // than the dialog and its direct children are left to normal dispatch.
        if (!target || (target->handle != dialog && target->parent != dialog))
            return false;
        if (window *d = find_window_locked(dialog))
            focus = d->focus;
    }
    control_type type = type_of_control(focus);
    if (msg.wParam == VK_UP || msg.wParam == VK_DOWN) {
        // A focused list gets the arrow keys itself through dispatch.
        if (type == control_type::list)
            return false;
        int direction = msg.wParam == VK_UP ? -1 : 1;
        std::vector<HWND> chain = focus_chain(dialog);
        if (chain.empty()) {
            scroll_dialog(dialog, direction);
            return true;
        }
        auto it = std::find(chain.begin(), chain.end(), focus);
        std::ptrdiff_t n = std::ptrdiff_t(chain.size());
        // Adding n keeps the operand from being negative, as % would keep the sign. With three
        // controls and the focus on the first, Up gives (0 - 1 + 3) % 3 = 2, the last one. A focus
        // outside the chain goes to the first control.
        std::ptrdiff_t k = it == chain.end() ? 0 : ((it - chain.begin()) + direction + n) % n;
        set_focus(chain[std::size_t(k)]);
        return true;
    }
    if (msg.wParam == VK_RETURN && type != control_type::button) {
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    }
    return false;
}

HWND create_dialog(HINSTANCE instance, const DLGTEMPLATE &t, HWND owner, DLGPROC proc)
{
    // The static initializer runs once even when several threads open dialogs, and registers the
    // classes before the first CreateWindowExW needs them.
    static bool registered = [] {
        register_system_class(dialog_class, dialog_window_proc, window_kind::dialog, false);
        register_control_classes();
        return true;
    }();
    (void)registered;
    RECT work;
    {
        lock_guard lock(window_lock());
        work = screen_locked().work();
    }
    int x = work.left + dialog_x(t.x), y = work.top + dialog_y(t.y);
    // WS_VISIBLE is removed so the dialog stays hidden until WM_INITDIALOG has been handled.
    // WS_CHILD is removed because the dialog is a top-level window placed in screen coordinates.
    HWND dialog = CreateWindowExW(t.dwExtendedStyle, dialog_class, t.caption ? t.caption : L"",
                                  t.style & ~WS_VISIBLE & ~WS_CHILD, x, y, dialog_x(t.cx),
                                  dialog_y(t.cy), owner, nullptr, instance, nullptr);
    if (!dialog)
        return nullptr;
    {
        lock_guard lock(window_lock());
        auto data = std::make_unique<dialog_data>();
        data->proc = proc;
        // Stored before the controls are created, so a message the dialog gets while they are
        // being made already reaches the caller's procedure.
        find_window_locked(dialog)->extra = std::move(data);
    }
    // Controls are children, visible unless the template says otherwise, as the resource
    // compiler makes them.
    for (WORD k = 0; t.items && k < t.cdit; k++) {
        const DLGITEMTEMPLATE &item = t.items[k];
        if (!item.windowClass)
            continue;
        HWND control = CreateWindowExW(
            item.dwExtendedStyle, item.windowClass, item.title, item.style | WS_CHILD | WS_VISIBLE,
            dialog_x(item.x), dialog_y(item.y), dialog_x(item.cx), dialog_y(item.cy), dialog,
            reinterpret_cast<HMENU>(std::intptr_t(item.id)), instance, nullptr);
        (void)control;
    }
    attach_up_down_controls(dialog);
    return dialog;
}

} // namespace

} // namespace stonewit::platform

namespace stonewit {

using namespace platform;

// Returns the value given to EndDialog, or -1 when the dialog cannot be made, is destroyed under
// the loop, or the loop meets WM_QUIT.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialog_template, HWND owner,
                                DLGPROC dialog_proc, LPARAM init_param)
{
    if (!dialog_template || !dialog_proc)
        return -1;
    HWND dialog = create_dialog(instance, *dialog_template, owner, dialog_proc);
    if (!dialog)
        return -1;
    std::vector<HWND> chain = focus_chain(dialog);
    HWND first = chain.empty() ? nullptr : chain.front();
    // The first control gets the focus only when the procedure answers nonzero; with zero, a focus
    // the procedure has set itself is kept.
    if (SendMessageW(dialog, WM_INITDIALOG, WPARAM(first), init_param) && first)
        set_focus(first);

    // Remembered so that an owner that was already disabled is not enabled when this dialog
    // closes.
    bool owner_was_enabled = false;
    {
        lock_guard lock(window_lock());
        window *o = find_window_locked(owner);
        owner_was_enabled = o && o->enabled;
    }
    if (owner_was_enabled)
        set_enabled(owner, false);
    ShowWindow(dialog, SW_SHOW);

    INT_PTR result = -1;
    for (;;) {
        {
            // The flag is tested before waiting, so an EndDialog called during WM_INITDIALOG ends
            // the dialog without retrieving a message.
            lock_guard lock(window_lock());
            dialog_data *d = dialog_locked(dialog);
            if (!d)
                break; // destroyed under the loop, e.g. with its owner
            if (d->ended) {
                result = d->result;
                break;
            }
        }
        MSG msg;
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam)); // the enclosing loop ends too
            break;
        }
        if (dialog_key(dialog, msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The owner is enabled before the dialog goes, so it is not left on screen alone and refusing
    // input.
    if (owner_was_enabled)
        set_enabled(owner, true);
    DestroyWindow(dialog);
    return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    lock_guard lock(window_lock());
    dialog_data *d = dialog_locked(dialog);
    if (!d)
        return FALSE;
    // The flag and the result are set under one hold of the lock, so the loop cannot see one
    // without the other. The window itself still exists when this returns.
    d->ended = true;
    d->result = result;
    post_locked(find_window_locked(dialog), WM_NULL, 0, 0); // wakes the modal loop
    return TRUE;
}

BOOL SHInitDialog(SHINITDLGINFO *info)
{
    if (!info)
        return FALSE;
    RECT work;
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(info->hDlg);
        if (!w || !dialog_locked(info->hDlg))
            return FALSE;
        work = screen_locked().work();
        // Only the two full-size flags change the window; other requests succeed and leave it as
        // it is.
        if ((info->dwMask & SHIDIM_FLAGS) &&
            (info->dwFlags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN)))
            w->fills_work_area = true;
        else
            return TRUE;
    }
    move_window(info->hDlg, work);
    return TRUE;
}

void SHSendBackToFocusWindow(UINT, WPARAM, LPARAM)
{
    HWND focus;
    {
        lock_guard lock(window_lock());
        window *fg = foreground_locked();
        if (!fg)
            return;
        focus = focus_of_locked(fg);
    }
    // The handle was copied out, so the lock is free during both sends. The key-up value has a
    // repeat count of 1 and bits 30 and 31 set, as WM_KEYUP carries for a key that was down and is
    // released.
    SendMessageW(focus, WM_KEYDOWN, VK_BACK, 1);
    SendMessageW(focus, WM_KEYUP, VK_BACK, LPARAM(0xC0000001u));
}

} // namespace stonewit
