// The program's resource tables: strings, icons, menus, menu bars, accelerators, dialogs.
#include "resource_tables.h"

#include "core.h"

#include <algorithm>
#include <mutex>

namespace stonewit::platform {

namespace {

// Holds the one registered resource_table and answers lookups in it by id or by handle. The load
// functions turn a name into an id, find the entry and return its address as the handle; later
// calls accept a handle only if it is the address of an entry in the current table. The mutex
// covers just the copying of the table's spans, so searches run without it and rely on the
// registered arrays staying alive.
struct registered {
    std::mutex lock;
    resource_table table;
};

registered &resources()
{
    static registered *r = new registered;
    return *r;
}

// Copies the spans and not the entries, so a pointer found through the copy leads into the
// registered arrays and outlasts the copy.
resource_table table_copy()
{
    std::lock_guard<std::mutex> guard(resources().lock);
    return resources().table;
}

// The -1 that resource_id gives for a named resource equals no WORD id, so such a name is simply
// not found.
template <class T> const T *entry_by_id(std::span<const T> entries, int id)
{
    for (const T &e : entries)
        if (int(e.id) == id)
            return &e;
    return nullptr;
}

// A handle is the address of its table entry; it is valid while it lies in the table.
template <class T> const T *entry_of_handle(std::span<const T> entries, const void *handle)
{
    for (const T &e : entries)
        if (&e == handle)
            return &e;
    return nullptr;
}

} // namespace

void register_resources(const resource_table &table)
{
    std::lock_guard<std::mutex> guard(resources().lock);
    // A handle into the former arrays stops being recognised once those arrays are no longer
    // registered.
    resources().table = table;
}

const icon_resource *icon_data(HICON icon) { return entry_of_handle(table_copy().icons, icon); }

const menu_resource *find_menu(WORD id) { return entry_by_id(table_copy().menus, id); }

const menubar_resource *find_menubar(WORD id) { return entry_by_id(table_copy().menubars, id); }

std::wstring string_of(UINT id)
{
    const string_resource *s = entry_by_id(table_copy().strings, int(id));
    return s && s->text ? std::wstring(s->text) : std::wstring();
}

int resource_id(LPCWSTR name)
{
    return IS_INTRESOURCE(name) ? int(reinterpret_cast<ULONG_PTR>(name)) : -1;
}

} // namespace stonewit::platform

namespace stonewit {

using namespace platform;

int LoadStringW(HINSTANCE, UINT id, LPWSTR buffer, int buffer_chars)
{
    if (!buffer || buffer_chars <= 0)
        return 0;
    std::wstring text = string_of(id);
    // One place is kept for the terminator. With room for 4 characters, "Cancel" is cut to "Can"
    // and the result is 3.
    int n = std::min(int(text.size()), buffer_chars - 1);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = 0;
    return n;
}

HICON LoadIconW(HINSTANCE, LPCWSTR name)
{
    const icon_resource *icon = entry_by_id(table_copy().icons, resource_id(name));
    return reinterpret_cast<HICON>(const_cast<icon_resource *>(icon));
}

HACCEL LoadAcceleratorsW(HINSTANCE, LPCWSTR name)
{
    const accelerator_resource *a = entry_by_id(table_copy().accelerators, resource_id(name));
    return reinterpret_cast<HACCEL>(const_cast<accelerator_resource *>(a));
}

int TranslateAcceleratorW(HWND hwnd, HACCEL table, MSG *msg)
{
    if (!msg || !hwnd || (msg->message != WM_KEYDOWN && msg->message != WM_CHAR))
        return 0;
    const accelerator_resource *a = entry_of_handle(table_copy().accelerators, table);
    if (!a)
        return 0;
    unsigned modifiers;
    {
        // The lock is held only to read the modifiers and is released before SendMessageW runs the
        // command.
        lock_guard lock(window_lock());
        modifiers = current_thread_locked().modifiers;
    }
    // Virtual-key entries need exactly these modifiers: an entry for Ctrl+S does not fire while
    // Shift is held too. Character entries compare only the character.
    BYTE held = BYTE(((modifiers & MODIFIER_CTRL) ? FCONTROL : 0) |
                     ((modifiers & MODIFIER_SHIFT) ? FSHIFT : 0));
    for (const ACCEL &e : a->entries) {
        bool virtual_key = (e.fVirt & FVIRTKEY) != 0;
        bool matches = virtual_key ? msg->message == WM_KEYDOWN && msg->wParam == e.key &&
                                         (e.fVirt & (FCONTROL | FSHIFT)) == held
                                   : msg->message == WM_CHAR && msg->wParam == e.key;
        if (matches) {
            // The 1 in the high word marks the command as coming from an accelerator.
            SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(e.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}

HRSRC FindResourceW(HMODULE, LPCWSTR name, LPCWSTR type)
{
    // Only dialogs can be found this way; any other type gives null.
    if (resource_id(type) != resource_id(RT_DIALOG))
        return nullptr;
    const dialog_resource *d = entry_by_id(table_copy().dialogs, resource_id(name));
    return reinterpret_cast<HRSRC>(const_cast<dialog_resource *>(d));
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    const dialog_resource *d = entry_of_handle(table_copy().dialogs, resource);
    // The template is returned in place, not copied, so the caller must not write to it or free
    // it.
    return d ? const_cast<DLGTEMPLATE *>(d->dialog) : nullptr;
}

} // namespace stonewit
