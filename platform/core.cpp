// Windows, message queues, threads and events.
#include "core.h"

#include "gdi.h"
#include "instance.h"
#include "screen.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <cwctype>
#include <random>
#include <set>
#include <thread>

namespace stonewit::platform {

// Backs both thread and event handles. The HANDLE given to callers is this object's address, and
// g().objects lists the addresses that are valid, so a handle is looked up there before it is
// dereferenced.
struct kernel_object {
    bool is_thread = false;
    bool manual_reset = false;
    bool signalled = false;
};

namespace {

// Asks a window's own thread to destroy it (DestroyWindow from another thread).
constexpr UINT destroy_request = 0xBFFF;

// Handles of windows found in another process: far above every handle of this process (also
// where pointers have 32 bits, as in the browser build).
constexpr std::uintptr_t foreign_handle_base = std::uintptr_t(1)
                                               << (sizeof(std::uintptr_t) * 8 - 2);

// A tap or key from a backend. Like the device's input queue, it gets its window when a
// thread takes it, so that it goes where the focus and the windows are by then.
struct raw_input {
    // Selects which fields count: x and y for a pointer, vk and modifiers for a key. down applies
    // to both.
    bool key;
    int x, y; // pointer: screen coordinates
    UINT vk;  // key
    unsigned modifiers;
    bool down;
};

// What a window copies from its class when it is created. The map key is the lower-case class
// name.
struct class_info {
    WNDPROC proc{};
    UINT style = 0;
    HBRUSH background{};
    window_kind kind = window_kind::normal;
    bool focusable = false;
};

// Everything here is guarded by lock, except version, which is atomic so that screen_version() can
// read it without locking. The windows map owns the windows. Other fields keep plain handles and
// look them up again, because a window can go whenever the lock is free.
struct state {
    std::mutex lock;
    std::condition_variable idle_cv;
    std::map<std::uintptr_t, window_ptr> windows; // in creation order
    std::map<std::wstring, class_info> classes;
    std::vector<std::unique_ptr<thread_record>> threads;
    std::vector<HWND> z; // top-level windows, bottom first
    // CreateWindowExW shifts this left by two, so handles run 4, 8, 12 and their two low bits are
    // free. SetForegroundWindow relies on that when it masks off the lowest bit.
    std::uintptr_t next_handle = 1;
    DWORD next_thread_id = 1;
    HWND capture{};
    // The window that took the last pointer press. The release goes to it wherever the pointer is
    // by then.
    HWND pointer_target{};
    std::deque<raw_input> input; // taps and keys, given their window when taken
    std::set<kernel_object *> objects;
    // An entry's index is part of its handle, see FindWindowW, so entries are only appended.
    std::vector<std::pair<std::wstring, std::wstring>> foreign; // class and title
    std::atomic<unsigned> version{0};
    int foreground_requests = 0;
    std::function<void()> foreground_hook;
};

// Never destroyed: threads that are never joined may still wait on it at exit.
state &g()
{
    static state *s = new state;
    return *s;
}

// Registration and lookup both pass class names through here, which makes them match without
// regard to case.
std::wstring lower(std::wstring_view text)
{
    std::wstring out(text);
    for (wchar_t &c : out)
        c = wchar_t(std::towlower(std::wint_t(c)));
    return out;
}

std::uintptr_t key_of(HWND hwnd) { return reinterpret_cast<std::uintptr_t>(hwnd); }

void thread_exited(thread_record *t);

// The destructor of this thread-local object runs when its thread ends, which gives every thread
// with a record its cleanup, also threads that were not started by CreateThread.
struct thread_exit_guard {
    thread_record *record = nullptr;
    ~thread_exit_guard()
    {
        if (record)
            thread_exited(record);
    }
};
thread_local thread_exit_guard this_thread;

// The vector holds pointers to records, so a record keeps its address when the vector grows.
// Records of ended threads stay in the list, marked as exited, because windows and senders may
// still point to them.
thread_record *new_thread_record_locked()
{
    auto record = std::make_unique<thread_record>();
    record->id = g().next_thread_id++;
    thread_record *t = record.get();
    g().threads.push_back(std::move(record));
    return t;
}

// Uses the same test as the last step of take_message_locked. idle_locked thus counts a thread as
// busy exactly when a WM_PAINT would really be handed out; a hidden window that needs painting
// doesn't count.
bool has_paint_locked(const thread_record &t)
{
    for (const auto &[key, w] : g().windows)
        if (w->thread == &t && w->needs_paint && shown_locked(w.get()))
            return true;
    return false;
}

void erase_window_locked(window *w, std::vector<window_ptr> &removed)
{
    for (HWND child : w->children)
        if (window *c = find_window_locked(child))
            erase_window_locked(c, removed);
    auto it = g().windows.find(key_of(w->handle));
    if (it == g().windows.end())
        return;
    // The caller's vector takes a share in the window, so w stays valid for the rest of this
    // function and is freed only when the caller drops the vector, after the lock is released.
    removed.push_back(it->second);
    g().windows.erase(it);
    auto &z = g().z;
    z.erase(std::remove(z.begin(), z.end(), w->handle), z.end());
    if (g().capture == w->handle)
        g().capture = nullptr;
    if (g().pointer_target == w->handle)
        g().pointer_target = nullptr;
    if (window *parent = find_window_locked(w->parent)) {
        auto &siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), w->handle), siblings.end());
    }
    // A focus left on the removed handle would be stale, so it is cleared in whichever window
    // holds it. focus_of_locked then falls back to the top-level window.
    for (auto &[key, other] : g().windows)
        if (other->focus == w->handle)
            other->focus = nullptr;
    wake_all_for_input_locked();
}

// Runs on the ending thread. Messages still waiting for it are marked done, so that their senders
// stop waiting in SendMessageW. With exited set, later sends return 0 and later posts are dropped.
void thread_exited(thread_record *t)
{
    std::vector<window_ptr> removed; // released after the lock
    lock_guard lock(window_lock());
    t->exited = true;
    for (sent_message *m : t->sent) {
        m->done = true;
    }
    t->sent.clear();
    for (auto &record : g().threads)
        wake_locked(record.get());
    // Collected first, because erase_window_locked changes the map that this loop walks. These
    // windows get no WM_DESTROY, as their thread no longer runs their procedures.
    std::vector<window *> own;
    for (auto &[key, w] : g().windows)
        if (w->thread == t && !w->parent)
            own.push_back(w.get());
    for (window *w : own)
        erase_window_locked(w, removed);
    screen_changed();
    g().idle_cv.notify_all();
    lock.unlock();
}

// The procedure is read under the lock but called without it: window procedures call back into
// this API, which takes the same non-recursive mutex. A window that is gone gives 0.
LRESULT deliver(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    WNDPROC proc = nullptr;
    {
        lock_guard lock(window_lock());
        if (window *w = find_window_locked(hwnd))
            proc = w->proc;
    }
    if (!proc)
        return 0;
    // Handled here, so a window procedure doesn't see this message. By now the code runs on the
    // window's own thread, and DestroyWindow takes its direct path.
    if (message == destroy_request)
        return DestroyWindow(hwnd);
    return proc(hwnd, message, wparam, lparam);
}

// Wakes every waiter, also for an auto-reset event. The first to get the lock clears the signal in
// WaitForSingleObject, and the others find it gone and wait again.
void wake_object_waiters_locked(kernel_object *object)
{
    for (auto &t : g().threads)
        if (t->awaited_object == object)
            wake_locked(t.get());
}

// pt is relative to w. Later children lie on top, so the search goes from the back. A point (30,
// 40) inside a child at (10, 10) goes on as (20, 30). Right and bottom edges are outside. Disabled
// children are found too; route_locked decides what happens to them.
window *deepest_child_locked(window *w, POINT pt)
{
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        window *c = find_window_locked(*it);
        if (c && c->visible && pt.x >= c->rect.left && pt.x < c->rect.right &&
            pt.y >= c->rect.top && pt.y < c->rect.bottom)
            return deepest_child_locked(c, POINT{pt.x - c->rect.left, pt.y - c->rect.top});
    }
    return w;
}

void destroy_now(HWND hwnd)
{
    // Owned windows go first, then the window and its children get WM_DESTROY, parent first.
    std::vector<HWND> owned;
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        if (!w || w->destroying)
            return;
        // Set before any message goes out, so that a DestroyWindow call from a WM_DESTROY handler
        // returns at once and doesn't start a second round.
        w->destroying = true;
        for (HWND other : g().z)
            if (window *o = find_window_locked(other); o && o->owner == hwnd)
                owned.push_back(other);
    }
    // The handles were collected under the lock but are destroyed without it, as each call locks
    // again and sends messages. An owned window that has gone in the meantime is just not found.
    for (HWND o : owned)
        DestroyWindow(o);

    std::vector<HWND> order{hwnd};
    {
        lock_guard lock(window_lock());
        // The list grows while it is walked: each window appends its children, level by level. It
        // is walked by index with the size read anew, since an insertion may move the vector's
        // storage.
        for (std::size_t k = 0; k < order.size(); k++)
            if (window *w = find_window_locked(order[k]))
                order.insert(order.end(), w->children.begin(), w->children.end());
    }
    // The windows are still registered at this point, so a handler can look up itself and its
    // children while it cleans up.
    for (HWND h : order)
        deliver(h, WM_DESTROY, 0, 0);

    // Declared outside the locked block, so that the last references to the windows and the
    // instance claim are released once the lock is free.
    std::vector<window_ptr> removed;
    decltype(window::claim) claim;
    {
        lock_guard lock(window_lock());
        if (window *w = find_window_locked(hwnd)) {
            claim = std::move(w->claim);
            erase_window_locked(w, removed);
        }
        screen_changed();
    }
}

// target is a plain pointer, so a routed value may be used only while the lock is held.
struct routed {
    window *target;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
};

// Where an input goes now: the messages it makes, each with its window (none: dropped).
// With commit, the pointer's capture follows the tap.
std::vector<routed> route_locked(const raw_input &in, bool commit)
{
    std::vector<routed> out;
    if (!in.key) {
        window *target = nullptr;
        if (in.down) {
            // A captured window takes the press wherever it lands, without a test of position or
            // of enabled.
            if (window *c = find_window_locked(g().capture)) {
                target = c;
            } else {
                for (auto it = g().z.rbegin(); it != g().z.rend(); ++it) {
                    window *w = find_window_locked(*it);
                    if (!w || !w->visible || in.x < w->rect.left || in.x >= w->rect.right ||
                        in.y < w->rect.top || in.y >= w->rect.bottom)
                        continue;
                    // The first visible window under the point ends the search even when it is
                    // disabled. The tap is then dropped and doesn't fall through to the window
                    // behind.
                    if (w->enabled) {
                        target =
                            deepest_child_locked(w, POINT{in.x - w->rect.left, in.y - w->rect.top});
                        if (!target->enabled)
                            target = nullptr;
                    }
                    break;
                }
            }
            if (commit)
                g().pointer_target = target ? target->handle : nullptr;
        } else {
            // The release ignores position, capture and stacking. If the press had no target or
            // its window is gone, the release is dropped.
            target = find_window_locked(g().pointer_target);
            if (commit)
                g().pointer_target = nullptr;
        }
        if (target) {
            // Turns screen coordinates into the target's client coordinates: (105, 220) with an
            // origin of (100, 200) becomes (5, 20). With capture the result can be negative; -3 is
            // stored as the word 0xFFFD, which a reader must take as signed.
            POINT o = client_origin_locked(target);
            out.push_back(routed{target, in.down ? WM_LBUTTONDOWN : WM_LBUTTONUP,
                                 in.down ? MK_LBUTTON : 0,
                                 MAKELPARAM(WORD(in.x - o.x), WORD(in.y - o.y))});
        }
        return out;
    }
    // The key flags of Windows: a repeat count of 1 in the low word and, on release, bits 30 and
    // 31 for a key that was down and is going up.
    LPARAM flags = in.down ? 1 : LPARAM(0xC0000001u);
    // Capture takes keys as well, ahead of the foreground window and of the Back key handling
    // below.
    if (window *c = find_window_locked(g().capture)) {
        out.push_back(routed{c, in.down ? WM_KEYDOWN : WM_KEYUP, in.vk, flags});
        return out;
    }
    window *fg = foreground_locked();
    if (!fg)
        return out;
    if (in.vk == VK_BACK) {
        // The device's Back key: a menu bar may take it over for its window.
        window *bar = menubar_of_locked(fg);
        // The two flags work independently: one adds a WM_HOTKEY, the other suppresses the
        // ordinary key message. With only the first set, one key makes two messages, which is why
        // this function returns a list.
        unsigned override_flags = bar ? bar->back_key_flags : 0;
        if (override_flags & SHMBOF_NOTIFY)
            out.push_back(routed{fg, WM_HOTKEY, 0, MAKELPARAM(in.down ? 0 : MOD_KEYUP, VK_TBACK)});
        if (override_flags & SHMBOF_NODEFAULT)
            return out;
    }
    // focus_of_locked falls back to the top-level window, so the lookup finds a window here. A
    // disabled foreground window gets no ordinary key message.
    if (fg->enabled)
        out.push_back(routed{find_window_locked(focus_of_locked(fg)),
                             in.down ? WM_KEYDOWN : WM_KEYUP, in.vk, flags});
    return out;
}

// Drops the inputs at the head of the queue that no window takes.
void settle_input_locked()
{
    // A dropped input is still routed with commit before it is removed. A press on empty space
    // thus clears pointer_target, and its release is dropped as well.
    while (!g().input.empty() && route_locked(g().input.front(), false).empty())
        route_locked(g().input.front(), true), g().input.pop_front();
}

// Looks only at the head of the queue. If that belongs to another thread, this one gets nothing,
// even if a later input is its own; this keeps taps and keys in the order in which they came.
bool take_input_locked(thread_record &t, MSG *msg)
{
    settle_input_locked();
    if (g().input.empty() || route_locked(g().input.front(), false).front().target->thread != &t)
        return false;
    raw_input in = g().input.front();
    g().input.pop_front();
    // The lock has been held since the test above, so this routing gives the same messages and
    // can't be empty. Only this call moves pointer_target.
    std::vector<routed> messages = route_locked(in, true);
    *msg = MSG{messages[0].target->handle, messages[0].message, messages[0].wparam,
               messages[0].lparam,         GetTickCount(),      POINT{0, 0}};
    if (in.key)
        t.modifiers = in.modifiers;
    // Further messages go to the posted queue, which take_message_locked reads before the input
    // queue, so they arrive ahead of the next tap or key.
    for (std::size_t k = 1; k < messages.size(); k++)
        post_locked(messages[k].target, messages[k].message, messages[k].wparam, messages[k].lparam,
                    in.modifiers);
    return true;
}

} // namespace

std::mutex &window_lock() { return g().lock; }

// A thread gets its record on its first call here, unless CreateThread has already given it one.
thread_record &current_thread_locked()
{
    if (!this_thread.record)
        this_thread.record = new_thread_record_locked();
    return *this_thread.record;
}

// The pointer is valid only while the lock is held. Null and unknown handles give null, so callers
// needn't test the handle first.
window *find_window_locked(HWND hwnd)
{
    auto it = g().windows.find(key_of(hwnd));
    return it == g().windows.end() ? nullptr : it->second.get();
}

// The shared pointer keeps the window's memory alive after the lock is released, though the window
// may have been taken out of the map by then.
window_ptr find_window_shared(HWND hwnd)
{
    lock_guard lock(window_lock());
    auto it = g().windows.find(key_of(hwnd));
    return it == g().windows.end() ? nullptr : it->second;
}

// Gives null for a null window and also when a parent in the chain is no longer registered.
window *top_level_of_locked(window *w)
{
    while (w && w->parent)
        w = find_window_locked(w->parent);
    return w;
}

// A child's rect is relative to its parent, so the offsets add up along the chain: a child at (5,
// 40) in a top-level window at (10, 30) has its origin at (15, 70).
POINT client_origin_locked(const window *w)
{
    POINT p{w->rect.left, w->rect.top};
    if (w->parent)
        if (const window *parent = find_window_locked(w->parent)) {
            POINT o = client_origin_locked(parent);
            p.x += o.x;
            p.y += o.y;
        }
    return p;
}

// The window and all its ancestors must be visible. A chain that breaks off at a missing parent
// counts as not shown.
bool shown_locked(const window *w)
{
    while (w) {
        if (!w->visible)
            return false;
        if (!w->parent)
            return true;
        w = find_window_locked(w->parent);
    }
    return false;
}

void register_system_class(LPCWSTR name, WNDPROC proc, window_kind kind, bool focusable,
                           HBRUSH background)
{
    lock_guard lock(window_lock());
    // Replaces an existing entry of that name, whereas RegisterClassW refuses a duplicate.
    g().classes[lower(name)] = class_info{proc, 0, background, kind, focusable};
}

// The modifiers travel with the message, so that TranslateMessage sees the keys held when the key
// was pressed and not those held when the message is read.
void post_locked(window *w, UINT message, WPARAM wparam, LPARAM lparam, unsigned modifiers)
{
    if (!w || !w->thread || w->thread->exited)
        return;
    MSG msg{w->handle, message, wparam, lparam, GetTickCount(), POINT{0, 0}};
    w->thread->posted.push_back(queued_message{msg, modifiers});
    wake_locked(w->thread);
}

// Called after any change that can alter where the next input goes. Each thread finds out for
// itself whether the head of the queue is now its own, so all are woken.
void wake_all_for_input_locked()
{
    if (g().input.empty())
        return;
    for (auto &t : g().threads)
        t->wake.notify_all();
    g().idle_cv.notify_all();
}

// Also notifies those who wait for idleness, even when there is no thread to wake.
void wake_locked(thread_record *t)
{
    if (t)
        t->wake.notify_all();
    g().idle_cv.notify_all();
}

void invalidate_locked(window *w, const RECT *rect, bool erase)
{
    RECT whole{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    RECT r = whole;
    if (rect) {
        r.left = std::max(rect->left, whole.left);
        r.top = std::max(rect->top, whole.top);
        r.right = std::min(rect->right, whole.right);
        r.bottom = std::min(rect->bottom, whole.bottom);
    }
    // Nothing is left after clipping to the client area, so no paint is requested and the erase
    // flag stays as it was.
    if (r.left >= r.right || r.top >= r.bottom)
        return;
    // Keeps one bounding box, not a list of areas: (0, 0, 10, 10) and (20, 5, 30, 15) become (0,
    // 0, 30, 15), including the gap between them.
    if (w->needs_paint) {
        w->update.left = std::min(w->update.left, r.left);
        w->update.top = std::min(w->update.top, r.top);
        w->update.right = std::max(w->update.right, r.right);
        w->update.bottom = std::max(w->update.bottom, r.bottom);
    } else {
        w->update = r;
        w->needs_paint = true;
    }
    // A request to erase is kept; a later call without erase doesn't cancel it.
    w->erase = w->erase || erase;
    wake_locked(w->thread);
}

// Must be called with the lock held and returns with it held, but releases it during the delivery.
// Anything read under the lock before this call may have changed afterwards.
bool process_sent_locked(lock_guard &lock, thread_record &t)
{
    if (t.sent.empty())
        return false;
    sent_message *m = t.sent.front();
    // Removed before the delivery, so that a window procedure that itself sends or reads messages
    // doesn't meet this one again.
    t.sent.pop_front();
    lock.unlock();
    LRESULT result = deliver(m->hwnd, m->message, m->wparam, m->lparam);
    lock.lock();
    m->result = result;
    // The message lives on the sender's stack. The sender may leave SendMessageW as soon as it
    // sees done, but it can't look before this thread releases the lock, so m is still valid in
    // the loop below.
    m->done = true;
    for (auto &record : g().threads)
        if (record->awaited_reply == m)
            wake_locked(record.get());
    return true;
}

// Fixes the priority: posted messages, then input, then quit, then painting. WM_QUIT therefore
// waits until this thread has no posted message or input of its own to take, and painting happens
// when nothing else is left.
bool take_message_locked(thread_record &t, MSG *msg)
{
    if (!t.posted.empty()) {
        queued_message q = t.posted.front();
        t.posted.pop_front();
        *msg = q.msg;
        // Only key messages update the modifiers. Other posted messages carry none of interest and
        // would otherwise reset a held Ctrl or Shift.
        if (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP || msg->message == WM_CHAR)
            t.modifiers = q.modifiers;
        return true;
    }
    if (take_input_locked(t, msg))
        return true;
    if (t.quit) {
        // Cleared when taken, so one PostQuitMessage yields one WM_QUIT and a later message loop
        // on this thread can run normally.
        t.quit = false;
        *msg = MSG{nullptr, WM_QUIT, WPARAM(t.quit_code), 0, GetTickCount(), POINT{0, 0}};
        return true;
    }
    // needs_paint stays set here, so WM_PAINT is made again on each call until painting clears it.
    for (auto &[key, w] : g().windows)
        if (w->thread == &t && w->needs_paint && shown_locked(w.get())) {
            *msg = MSG{w->handle, WM_PAINT, 0, 0, GetTickCount(), POINT{0, 0}};
            return true;
        }
    return false;
}

// True when every live thread other than except is waiting and has nothing to take. The lock must
// be held, and the answer holds only as long as it is.
bool idle_locked(const thread_record *except)
{
    settle_input_locked();
    // What remains after settling has a window to go to, so some thread still has work.
    if (!g().input.empty())
        return false;
    for (auto &t : g().threads) {
        if (t.get() == except || t->exited)
            continue;
        switch (t->state) {
        case wait_state::running:
            return false;
        case wait_state::messages:
            if (!t->sent.empty() || !t->posted.empty() || t->quit || has_paint_locked(*t))
                return false;
            break;
        case wait_state::reply:
            // A thread whose reply has arrived counts as busy although it hasn't woken yet. The
            // same goes for a signalled object below.
            if (!t->sent.empty() || (t->awaited_reply && t->awaited_reply->done))
                return false;
            break;
        case wait_state::object:
            if (t->awaited_object && t->awaited_object->signalled)
                return false;
            break;
        }
    }
    return true;
}

// To be waited on with window_lock(). A notification means only that something changed, so
// idle_locked must be tested again after each one.
std::condition_variable &idle_changed() { return g().idle_cv; }

// The focus is kept separately for each top-level window. The messages go out after the lock is
// released, first to the old window, then to the new one; if the focus is already there, nothing
// is sent.
void set_focus(HWND hwnd)
{
    HWND old = nullptr;
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        window *top = top_level_of_locked(w);
        if (!top || top->focus == hwnd)
            return;
        old = top->focus;
        top->focus = hwnd;
        wake_all_for_input_locked();
    }
    if (old)
        SendMessageW(old, WM_KILLFOCUS, WPARAM(hwnd), 0);
    SendMessageW(hwnd, WM_SETFOCUS, WPARAM(old), 0);
}

HWND focus_of_locked(window *top)
{
    window *f = find_window_locked(top->focus);
    // A hidden or disabled control doesn't get keys, but the stored focus is left alone, so it
    // takes effect again once the control is shown and enabled.
    if (f && shown_locked(f) && f->enabled)
        return f->handle;
    return top->handle;
}

const std::vector<HWND> &z_order_locked() { return g().z; }

// Moves w to the top and then its owned windows above it, recursively. With A, B, C from the
// bottom and B owned by A, raising A gives C, A, B.
void raise_locked(window *w)
{
    auto &z = g().z;
    z.erase(std::remove(z.begin(), z.end(), w->handle), z.end());
    z.push_back(w->handle);
    // Collected before anything moves, since each recursive call reorders the vector being walked.
    std::vector<window *> owned;
    for (HWND h : z)
        if (window *o = find_window_locked(h); o && o->owner == w->handle)
            owned.push_back(o);
    for (window *o : owned)
        raise_locked(o);
    screen_changed();
    wake_all_for_input_locked();
}

// The topmost visible normal window or dialog. Other kinds, such as menu bars, may lie above it
// without becoming the foreground.
window *foreground_locked()
{
    for (auto it = g().z.rbegin(); it != g().z.rend(); ++it) {
        window *w = find_window_locked(*it);
        if (w && w->visible && (w->kind == window_kind::normal || w->kind == window_kind::dialog))
            return w;
    }
    return nullptr;
}

window *menubar_of_locked(const window *top)
{
    for (auto it = g().z.rbegin(); it != g().z.rend(); ++it) {
        window *w = find_window_locked(*it);
        if (w && w->visible && w->kind == window_kind::menubar && w->owner == top->handle)
            return w;
    }
    return nullptr;
}

void set_input_capture_locked(HWND hwnd)
{
    g().capture = hwnd;
    wake_all_for_input_locked();
}
HWND input_capture_locked() { return g().capture; }

void pointer_input(int x, int y, bool down)
{
    lock_guard lock(window_lock());
    // Kept in screen coordinates; route_locked converts the point once the target is known.
    g().input.push_back(raw_input{false, x, y, 0, 0, down});
    wake_all_for_input_locked();
}

void key_input(UINT vk, unsigned modifiers, bool down)
{
    lock_guard lock(window_lock());
    g().input.push_back(raw_input{true, 0, 0, vk, modifiers, down});
    wake_all_for_input_locked();
}

// Takes no lock, so it can be called with or without it.
void screen_changed() { g().version++; }
unsigned screen_version() { return g().version.load(); }

int foreground_count()
{
    lock_guard lock(window_lock());
    return g().foreground_requests;
}

// The hook runs with the window lock held, so it must not call anything that takes that lock, or
// it would block itself.
void note_foreground_request_locked(window *w)
{
    raise_locked(w);
    g().foreground_requests++;
    if (g().foreground_hook)
        g().foreground_hook();
}

void set_foreground_hook(std::function<void()> hook)
{
    lock_guard lock(window_lock());
    g().foreground_hook = std::move(hook);
}

// In creation order. Hidden windows are included; children, owned windows and dialogs aren't.
std::vector<HWND> main_windows()
{
    lock_guard lock(window_lock());
    std::vector<HWND> out;
    for (auto &[key, w] : g().windows)
        if (!w->parent && !w->owner && w->kind == window_kind::normal)
            out.push_back(w->handle);
    return out;
}

void move_window(HWND hwnd, const RECT &rect)
{
    int width = 0, height = 0;
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        if (!w)
            return;
        w->rect = rect;
        width = std::max(0L, long(rect.right - rect.left));
        height = std::max(0L, long(rect.bottom - rect.top));
        // Only top-level windows have pixels of their own. The surface is replaced only when the
        // size changes, so a mere move keeps the picture. A negative size counts as 0.
        if (!w->parent && (!w->pixels || w->pixels->width != width || w->pixels->height != height))
            w->pixels = std::make_shared<surface>(width, height, 0xffffff);
        invalidate_locked(w, nullptr, true);
        for (HWND child : w->children)
            if (window *c = find_window_locked(child))
                invalidate_locked(c, nullptr, true);
        screen_changed();
    }
    // Sent without the lock, because the handler may call back into this API. It is sent after a
    // plain move as well.
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(width), WORD(height)));
}

void set_enabled(HWND hwnd, bool enabled)
{
    lock_guard lock(window_lock());
    if (window *w = find_window_locked(hwnd))
        w->enabled = enabled;
    // Enabling or disabling a window can change where the input at the head of the queue goes.
    wake_all_for_input_locked();
}

} // namespace stonewit::platform

// ---------------------------------------------------------------- the window system's API

namespace stonewit {

using namespace platform;

ATOM RegisterClassW(const WNDCLASSW *wc)
{
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc)
        return 0;
    lock_guard lock(window_lock());
    std::wstring key = lower(wc->lpszClassName);
    // A name already in use is refused, including the names of the built-in classes and names that
    // differ only in case.
    if (g().classes.count(key))
        return 0;
    g().classes[key] =
        class_info{wc->lpfnWndProc, wc->style, wc->hbrBackground, window_kind::normal, false};
    // The count after insertion, so it is at least 1 and differs from the 0 that signals failure.
    return ATOM(g().classes.size());
}

// Works in three steps: the window is registered under the lock, gets WM_CREATE and WM_SIZE
// without it, and is finished under the lock again. Handlers can therefore use the handle and may
// even destroy the window, so it is looked up anew after each unlocked stretch.
HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR title, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param)
{
    if (!class_name)
        return nullptr;
    HWND hwnd = nullptr;
    RECT rect{};
    bool claim = false;
    {
        lock_guard lock(window_lock());
        auto cls = g().classes.find(lower(class_name));
        if (cls == g().classes.end())
            return nullptr;
        window *parent_window = find_window_locked(parent);
        bool child = (style & WS_CHILD) != 0;
        if (child && !parent_window)
            return nullptr;
        auto w = std::make_shared<window>();
        w->handle = reinterpret_cast<HWND>(g().next_handle++ << 2);
        w->class_key = cls->first;
        w->proc = cls->second.proc;
        w->class_style = cls->second.style;
        w->background = cls->second.background;
        // WS_CHILD overrides the kind of the class. A system class keeps its own kind only as a
        // top-level window.
        w->kind = child ? window_kind::control : cls->second.kind;
        w->focusable = cls->second.focusable;
        w->style = style;
        w->ex_style = ex_style;
        w->text = title && !IS_INTRESOURCE(title) ? title : L"";
        // The creating thread owns the window: its messages are queued there and its procedure
        // runs there.
        w->thread = &current_thread_locked();
        w->instance = instance;
        w->visible = (style & WS_VISIBLE) != 0;
        w->enabled = (style & WS_DISABLED) == 0;
        RECT work = screen_locked().work();
        if (child) {
            w->parent = parent;
            // For a child window the menu argument carries the control's id, which GetDlgItem
            // searches for.
            w->id = int(reinterpret_cast<std::intptr_t>(menu));
            int cx = width == CW_USEDEFAULT ? 0 : width;
            int cy = height == CW_USEDEFAULT ? 0 : height;
            int px = x == CW_USEDEFAULT ? 0 : x;
            int py = y == CW_USEDEFAULT ? 0 : y;
            w->rect = RECT{px, py, px + cx, py + cy};
            parent_window->children.push_back(w->handle);
        } else {
            w->owner = parent_window ? parent_window->handle : nullptr;
            // A default x gives the whole work area and ignores y, width and height. With an
            // explicit x, a default width or height is that of the work area.
            if (x == CW_USEDEFAULT) {
                w->rect = work;
                w->fills_work_area = true;
            } else {
                int cx = width == CW_USEDEFAULT ? work.right - work.left : width;
                int cy = height == CW_USEDEFAULT ? work.bottom - work.top : height;
                w->rect = RECT{x, y, x + cx, y + cy};
            }
            w->pixels = std::make_shared<surface>(w->rect.right - w->rect.left,
                                                  w->rect.bottom - w->rect.top, 0xffffff);
            g().z.push_back(w->handle);
            // Only an unowned normal window with a title claims to be the running instance. The
            // claim itself is made later, without the lock.
            claim = !w->owner && w->kind == window_kind::normal && !w->text.empty() &&
                    instances_shared();
        }
        hwnd = w->handle;
        rect = w->rect;
        g().windows[key_of(hwnd)] = w;
    }

    // The order follows the structure's members, with height before width and top before left.
    CREATESTRUCTW cs{param,
                     instance,
                     menu,
                     parent,
                     int(rect.bottom - rect.top),
                     int(rect.right - rect.left),
                     int(rect.top),
                     int(rect.left),
                     LONG(style),
                     title,
                     class_name,
                     ex_style};
    // A result of -1 from WM_CREATE vetoes the creation. The window is already registered, so it
    // has to be destroyed in the regular way.
    if (deliver(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    deliver(hwnd, WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(WORD(rect.right - rect.left), WORD(rect.bottom - rect.top)));

    lock_guard lock(window_lock());
    window *w = find_window_locked(hwnd);
    if (!w)
        return nullptr;
    if (w->visible)
        invalidate_locked(w, nullptr, true);
    if (claim) {
        // Copied while the lock is held, since the window's text may change once it is released
        // for claim_instance.
        std::wstring cls_name = class_name, text = w->text;
        lock.unlock();
        // The callback keeps the handle, not a pointer. If it is called after the window has gone,
        // the lookup fails and nothing happens.
        auto c = claim_instance(cls_name, text, [hwnd] {
            lock_guard l(window_lock());
            if (window *target = find_window_locked(hwnd))
                note_foreground_request_locked(target);
        });
        lock.lock();
        if ((w = find_window_locked(hwnd)))
            w->claim = std::move(c);
    }
    screen_changed();
    wake_all_for_input_locked();
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        if (!w)
            return FALSE;
        if (w->destroying)
            return TRUE;
        // A window is destroyed on its own thread. SendMessageW waits, so the request has been
        // handled when this call returns.
        if (w->thread != &current_thread_locked()) {
            lock.unlock();
            SendMessageW(hwnd, destroy_request, 0, 0);
            return TRUE;
        }
    }
    destroy_now(hwnd);
    return TRUE;
}

BOOL ShowWindow(HWND hwnd, int command)
{
    lock_guard lock(window_lock());
    window *w = find_window_locked(hwnd);
    if (!w)
        return FALSE;
    bool was = w->visible;
    // Every command other than SW_HIDE just makes the window visible. The result tells whether it
    // was visible before.
    w->visible = command != SW_HIDE;
    if (w->visible && !was)
        invalidate_locked(w, nullptr, true);
    screen_changed();
    wake_all_for_input_locked();
    return was;
}

// Sends WM_PAINT directly, past everything queued, and returns after it was handled. Without a
// pending paint, or while hidden, it sends nothing.
BOOL UpdateWindow(HWND hwnd)
{
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        if (!w)
            return FALSE;
        if (!w->needs_paint || !shown_locked(w))
            return TRUE;
    }
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT *rect, BOOL erase)
{
    lock_guard lock(window_lock());
    // A null handle marks every window of the process for painting; rect is ignored then.
    if (!hwnd) {
        for (auto &[key, w] : g().windows)
            invalidate_locked(w.get(), nullptr, erase != 0);
        return TRUE;
    }
    window *w = find_window_locked(hwnd);
    if (!w)
        return FALSE;
    invalidate_locked(w, rect, erase != 0);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT *rect)
{
    lock_guard lock(window_lock());
    window *w = find_window_locked(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}

// Searches this process first, in creation order; a null class or title matches anything. Other
// processes are asked only when both are given.
HWND FindWindowW(LPCWSTR class_name, LPCWSTR title)
{
    lock_guard lock(window_lock());
    std::wstring cls = class_name ? lower(class_name) : L"";
    for (auto &[key, w] : g().windows) {
        if (w->parent || (w->kind != window_kind::normal && w->kind != window_kind::dialog))
            continue;
        if ((!class_name || w->class_key == cls) && (!title || w->text == title))
            return w->handle;
    }
    if (!class_name || !title || !instances_shared())
        return nullptr;
    if (!instance_claimed_elsewhere(class_name, title))
        return nullptr;
    g().foreign.emplace_back(class_name, title);
    // The index is shifted like an ordinary handle: the first entry gives foreign_handle_base, the
    // second that plus 4. SetForegroundWindow reverses this. The handle isn't in the windows map,
    // so the other calls here treat it as unknown.
    return reinterpret_cast<HWND>(foreign_handle_base + ((g().foreign.size() - 1) << 2));
}

BOOL SetForegroundWindow(HWND hwnd)
{
    // The lowest handle bit asks for the window and its owned windows, which is what this
    // window manager always brings forward.
    auto value = reinterpret_cast<std::uintptr_t>(hwnd) & ~std::uintptr_t(1);
    lock_guard lock(window_lock());
    if (value >= foreign_handle_base) {
        std::size_t index = (value - foreign_handle_base) >> 2;
        if (index >= g().foreign.size())
            return FALSE;
        // Copies the names, because the vector may grow and move them once the lock is released to
        // ask the other process.
        auto [cls, title] = g().foreign[index];
        lock.unlock();
        return ask_instance_forward(cls, title);
    }
    // For a child handle, the top-level window that contains it comes forward.
    window *w = top_level_of_locked(find_window_locked(reinterpret_cast<HWND>(value)));
    if (!w)
        return FALSE;
    note_foreground_request_locked(w);
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id)
{
    lock_guard lock(window_lock());
    window *w = find_window_locked(dialog);
    if (!w)
        return nullptr;
    // Looks at direct children only. If an id occurs twice, the child created first is returned.
    for (HWND child : w->children)
        if (window *c = find_window_locked(child); c && c->id == id)
            return child;
    return nullptr;
}

// The window and the filter range are ignored: the next message for the thread is returned,
// whichever it is. Messages sent by other threads are handled inside this call, before any other,
// and aren't returned.
BOOL GetMessageW(MSG *msg, HWND, UINT, UINT)
{
    lock_guard lock(window_lock());
    thread_record &t = current_thread_locked();
    for (;;) {
        if (process_sent_locked(lock, t))
            continue;
        if (take_message_locked(t, msg))
            return msg->message != WM_QUIT;
        // The state is published before waiting, so that idle_locked can count this thread as
        // idle. The wait releases the lock, and after any wake-up the loop checks everything
        // again.
        t.state = wait_state::messages;
        g().idle_cv.notify_all();
        t.wake.wait(lock);
        t.state = wait_state::running;
    }
}

BOOL TranslateMessage(const MSG *msg)
{
    if (!msg || msg->message != WM_KEYDOWN)
        return FALSE;
    lock_guard lock(window_lock());
    thread_record &t = current_thread_locked();
    // With Ctrl held no character is made, so shortcuts arrive only as WM_KEYDOWN.
    if (t.modifiers & MODIFIER_CTRL)
        return FALSE;
    UINT vk = UINT(msg->wParam);
    wchar_t c = 0;
    // Key codes of letters equal the capitals: 'G' gives 'g', or 'G' with Shift. Digits and space
    // ignore Shift, and other keys make no character.
    if (vk >= 'A' && vk <= 'Z')
        c = (t.modifiers & MODIFIER_SHIFT) ? wchar_t(vk) : wchar_t(vk - 'A' + 'a');
    else if (vk >= '0' && vk <= '9')
        c = wchar_t(vk);
    else if (vk == VK_SPACE)
        c = L' ';
    if (!c)
        return FALSE;
    MSG ch{msg->hwnd, WM_CHAR, WPARAM(c), msg->lParam, msg->time, msg->pt};
    // Put at the front, so that the character directly follows its key press, ahead of messages
    // posted earlier.
    t.posted.push_front(queued_message{ch, t.modifiers});
    return TRUE;
}

LRESULT DispatchMessageW(const MSG *msg)
{
    if (!msg || !msg->hwnd)
        return 0;
    {
        lock_guard lock(window_lock());
        window *w = find_window_locked(msg->hwnd);
        // The window may have been destroyed since the message was taken. A window of another
        // thread is refused too, as its procedure must run there.
        if (!w || w->thread != &current_thread_locked())
            return 0;
    }
    return deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    // lparam points to a function object that belongs to the caller, which must keep it alive
    // until it has run. SendMessageW ensures that by blocking the sender.
    case WM_PLATFORM_RUN:
        (*reinterpret_cast<const std::function<void()> *>(lparam))();
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH brush = nullptr;
        RECT client{};
        {
            lock_guard lock(window_lock());
            window *w = find_window_locked(hwnd);
            if (!w)
                return 0;
            brush = w->background;
            client = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
        }
        // 0 tells the sender that the background was not erased; 1 below tells that it was.
        if (!brush)
            return 0;
        fill_with_brush(reinterpret_cast<HDC>(wparam), client, brush);
        return 1;
    }
    case WM_SETTEXT: {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        if (!w)
            return FALSE;
        auto text = reinterpret_cast<LPCWSTR>(lparam);
        // A null text empties the window's text.
        w->text = text ? text : L"";
        invalidate_locked(w, nullptr, true);
        screen_changed();
        return TRUE;
    }
    case WM_GETTEXT: {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        auto buffer = reinterpret_cast<LPWSTR>(lparam);
        if (!w || !buffer || wparam == 0)
            return 0;
        // wparam is the buffer size including the terminator: "stone" with a size of 4 gives "sto"
        // and returns 3. The size 0 is turned away above, since 0 - 1 would wrap to a huge count.
        std::size_t n = std::min<std::size_t>(w->text.size(), wparam - 1);
        std::copy_n(w->text.data(), n, buffer);
        buffer[n] = 0;
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH: {
        lock_guard lock(window_lock());
        window *w = find_window_locked(hwnd);
        return w ? LRESULT(w->text.size()) : 0;
    }
    default:
        return 0;
    }
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    lock_guard lock(window_lock());
    window *w = find_window_locked(hwnd);
    if (!w)
        return 0;
    thread_record &me = current_thread_locked();
    // Within one thread a send is a plain call that overtakes all queued messages.
    if (w->thread == &me) {
        lock.unlock();
        return deliver(hwnd, message, wparam, lparam);
    }
    thread_record *target = w->thread;
    if (target->exited)
        return 0;
    // Delivered on the window's thread; meanwhile this thread answers what is sent to it.
    sent_message m{hwnd, message, wparam, lparam};
    // The queue holds a pointer to this local variable, so the function must not return before
    // done is set. If the target thread ends first, thread_exited sets it.
    target->sent.push_back(&m);
    wake_locked(target);
    while (!m.done) {
        // Without this, two threads that send to each other at the same time would both wait
        // forever.
        if (process_sent_locked(lock, me))
            continue;
        me.state = wait_state::reply;
        me.awaited_reply = &m;
        g().idle_cv.notify_all();
        me.wake.wait(lock);
        me.state = wait_state::running;
        me.awaited_reply = nullptr;
    }
    return m.result;
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    lock_guard lock(window_lock());
    // Without a window the message goes to the calling thread's own queue; DispatchMessageW
    // ignores it, so the message loop must handle it itself.
    if (!hwnd) {
        thread_record &t = current_thread_locked();
        t.posted.push_back(
            queued_message{MSG{nullptr, message, wparam, lparam, GetTickCount(), {0, 0}}, 0});
        wake_locked(&t);
        return TRUE;
    }
    window *w = find_window_locked(hwnd);
    if (!w)
        return FALSE;
    post_locked(w, message, wparam, lparam);
    return TRUE;
}

// Sets a flag and queues nothing, so messages already posted are still read first. A second call
// before WM_QUIT is taken just replaces the exit code.
void PostQuitMessage(int exit_code)
{
    lock_guard lock(window_lock());
    thread_record &t = current_thread_locked();
    t.quit = true;
    t.quit_code = exit_code;
    wake_locked(&t);
}

// ---------------------------------------------------------------- threads and events

HANDLE CreateThread(LPVOID, DWORD, LPTHREAD_START_ROUTINE start, LPVOID param, DWORD,
                    LPDWORD thread_id)
{
    if (!start)
        return nullptr;
    // Manual reset and not signalled at first: once the thread has finished, the object stays
    // signalled for every later wait.
    auto *object = new kernel_object{true, true, false};
    thread_record *record = nullptr;
    {
        lock_guard lock(window_lock());
        g().objects.insert(object);
        // Made by the creating thread, so that the id can be returned before the new thread has
        // run.
        record = new_thread_record_locked();
        if (thread_id)
            *thread_id = record->id;
    }
    std::thread([object, record, start, param] {
        // Must come before start, or the first API call in the thread would make a second record
        // with a different id.
        this_thread.record = record;
        start(param);
        lock_guard lock(window_lock());
        // Signalled when start returns, before thread_exit_guard runs. A waiter can therefore
        // continue while the thread's remaining windows are still being removed.
        object->signalled = true;
        wake_object_waiters_locked(object);
    }).detach();
    return object;
}

HANDLE CreateEventW(LPVOID, BOOL manual_reset, BOOL initial_state, LPCWSTR)
{
    auto *object = new kernel_object{false, manual_reset != 0, initial_state != 0};
    lock_guard lock(window_lock());
    g().objects.insert(object);
    return object;
}

BOOL EventModify(HANDLE event, DWORD function)
{
    lock_guard lock(window_lock());
    auto *object = static_cast<kernel_object *>(event);
    // Membership is tested first, so an unknown handle isn't dereferenced. Thread objects can't be
    // set or reset from here.
    if (!g().objects.count(object) || object->is_thread)
        return FALSE;
    if (function == EVENT_SET) {
        object->signalled = true;
        wake_object_waiters_locked(object);
        return TRUE;
    }
    if (function == EVENT_RESET) {
        object->signalled = false;
        return TRUE;
    }
    return FALSE;
}

// While it waits, the thread doesn't handle messages sent to it, unlike in GetMessageW and
// SendMessageW; their senders wait until it does so again.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    lock_guard lock(window_lock());
    auto *object = static_cast<kernel_object *>(handle);
    if (!g().objects.count(object))
        return WAIT_FAILED;
    thread_record &t = current_thread_locked();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        // Tested before the time limit, so a wait of 0 milliseconds polls the object and a signal
        // that arrives just at the deadline still counts.
        if (object->signalled) {
            // An auto-reset event is consumed under the lock, so one signal releases one waiter.
            if (!object->manual_reset)
                object->signalled = false;
            return WAIT_OBJECT_0;
        }
        if (milliseconds == 0 ||
            (milliseconds != INFINITE && std::chrono::steady_clock::now() >= deadline))
            return WAIT_TIMEOUT;
        // Naming the object lets wake_object_waiters_locked find this thread. Wake-ups for other
        // reasons also end the wait, and the loop then tests again with the same deadline.
        t.state = wait_state::object;
        t.awaited_object = object;
        g().idle_cv.notify_all();
        if (milliseconds == INFINITE)
            t.wake.wait(lock);
        else
            t.wake.wait_until(lock, deadline);
        t.state = wait_state::running;
        t.awaited_object = nullptr;
    }
}

DWORD Random()
{
    // Has its own lock, independent of the window lock, because the generator changes its state
    // with each number.
    static std::mutex lock;
    static std::mt19937 generator{std::random_device{}()};
    std::lock_guard<std::mutex> guard(lock);
    return DWORD(generator());
}

DWORD GetTickCount()
{
    // Counts from the first call, not from system start. The DWORD wraps after 2^32 milliseconds,
    // about 49.7 days, so times should be compared by unsigned subtraction. It doesn't take the
    // window lock, so the _locked functions can call it.
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return DWORD(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

} // namespace stonewit
