/*
 * Registers constant resource tables, opens a main window and runs its message loop until that
 * window is destroyed. The window procedure turns messages into changes of the one demo_state that
 * state() returns, such as taps, toggles and the dialog's result. Painting reads the taps back
 * from there, and the dialog copies its controls into it when OK is chosen. demo_main has to set
 * program_instance and register the tables before it creates the window, because WM_CREATE already
 * looks up the menu bar.
 */
#include "demo_app.h"

#include "resources.h"

#include <chrono>

namespace stonewit::demo {

namespace {

using namespace platform;

const string_resource strings[] = {{1, L"Dialog"}, {2, L"File"}, {3, L"OK"}, {4, L"Cancel"}};
const menu_item_resource file_items[] = {
    {ID_TOGGLE, L"Toggle"}, {ID_DIALOG, L"Dialog..."}, {ID_EXIT, L"Exit"}, {ID_WORK, L"Work"}};
const popup_resource popups[] = {{L"File", file_items}};
const menu_resource menus[] = {{10, popups}};
// The fifth field is the id of a caption in strings and the last an index into popups, with -1 for
// a button without a popup. ID_FILE_BUTTON therefore shows "File" and opens popups[0].
const menubar_button_resource main_buttons[] = {
    {I_IMAGENONE, ID_DIALOG, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 1, -1},
    {I_IMAGENONE, ID_FILE_BUTTON, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, 2, 0}};
const menubar_button_resource dialog_buttons[] = {
    {I_IMAGENONE, IDOK, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 3, -1},
    {I_IMAGENONE, IDCANCEL, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 4, -1}};
const menubar_resource menubars[] = {{10, 10, main_buttons}, {11, 0, dialog_buttons}};
const ACCEL accelerators[] = {{FVIRTKEY | FCONTROL, 'T', ID_TOGGLE}};
const accelerator_resource accelerator_tables[] = {{3, accelerators}};

// The order of the entries has meaning. WS_GROUP on "Red" opens the radio group and WS_GROUP on
// "Check" closes it, while UDS_AUTOBUDDY ties the up-down control to the entry just before it, so
// it must stay right behind the list box.
const DLGITEMTEMPLATE dialog_items[] = {
    {BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 4, 4, 40, 10, ID_RED, L"BUTTON", L"Red"},
    {BS_AUTORADIOBUTTON, 0, 50, 4, 40, 10, ID_BLUE, L"BUTTON", L"Blue"},
    {BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 0, 4, 18, 80, 10, ID_CHECK, L"BUTTON", L"Check"},
    {LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 0, 4, 32, 80, 10, ID_LIST, L"LISTBOX", nullptr},
    {UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_HORZ | UDS_ARROWKEYS, 0, 0, 0, 20, 10, ID_SPIN,
     UPDOWN_CLASS, nullptr},
    {ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 4, 46, 40, 12, ID_EDIT, L"EDIT", nullptr},
    {SS_LEFT, 0, 4, 62, 90, 20, 0, L"STATIC", L"A dialog with every kind of control."},
};
// The 7 is the number of entries in dialog_items and must change with them; the 8 after the font
// name is its size.
const DLGTEMPLATE dialog_template = {DS_MODALFRAME | WS_POPUP | WS_CAPTION,
                                     0,
                                     7,
                                     0,
                                     0,
                                     100,
                                     100,
                                     dialog_caption,
                                     L"System",
                                     8,
                                     dialog_items};
const dialog_resource dialogs[] = {{20, &dialog_template}};

// Set once at the start of demo_main; the window and dialog procedures need it to find their
// resources.
HINSTANCE program_instance;

bool checked(HWND dialog, int id)
{
    return SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Returns TRUE for a message it has dealt with and FALSE to leave it to the dialog manager.
INT_PTR dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SHINITDLGINFO init{SHIDIM_FLAGS, dialog, SHIDIF_SIZEDLGFULLSCREEN};
        SHMENUBARINFO bar{};
        bar.cbSize = SHMENUBARINFO_DEVICE_SIZE;
        bar.hwndParent = dialog;
        // No menu bar has the id 99, so a dialog started with the parameter 1 fails below and ends
        // with -1 before the user can act on it.
        bar.nToolBarId = lparam == 1 ? 99 : 11;
        bar.hInstRes = program_instance;
        if (!SHInitDialog(&init) || !SHCreateMenuBar(&bar)) {
            EndDialog(dialog, -1);
            return TRUE;
        }
        // Without this override the menu bar would keep the Back key; with it the key arrives as
        // WM_HOTKEY and can erase text in the edit box.
        SendMessageW(
            bar.hwndMB, SHCMBM_OVERRIDEKEY, VK_TBACK,
            MAKELPARAM(SHMBOF_NODEFAULT | SHMBOF_NOTIFY, SHMBOF_NODEFAULT | SHMBOF_NOTIFY));
        SendMessageW(GetDlgItem(dialog, ID_RED), BM_SETCHECK, BST_CHECKED, 0);
        HWND list = GetDlgItem(dialog, ID_LIST);
        const wchar_t *items[] = {L"one", L"two", L"three"};
        for (int k = 0; k < 3; k++) {
            auto index = SendMessageW(list, LB_ADDSTRING, 0, LPARAM(items[k]));
            // The data is the position plus one, so "one" carries 1 and "two" carries 2. A result
            // of 0 in demo_state thus means that OK has not stored anything.
            SendMessageW(list, LB_SETITEMDATA, WPARAM(index), k + 1);
        }
        SendMessageW(list, LB_SETCURSEL, 0, 0);
        SendMessageW(GetDlgItem(dialog, ID_EDIT), WM_SETTEXT, 0, LPARAM(L"12"));
        return TRUE;
    }
    case WM_HOTKEY:
        // Acting on the release alone makes one press of Back erase one character and not two.
        if (HIWORD(ULONG_PTR(lparam)) == VK_TBACK && (LOWORD(ULONG_PTR(lparam)) & MOD_KEYUP)) {
            SHSendBackToFocusWindow(message, wparam, lparam);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            // The controls are read before EndDialog, while they still exist. Cancel skips this
            // block and so leaves the earlier values in place.
            demo_state &s = state();
            s.blue_chosen = checked(dialog, ID_BLUE);
            s.checked = checked(dialog, ID_CHECK);
            HWND list = GetDlgItem(dialog, ID_LIST);
            s.list_data = SendMessageW(list, LB_GETITEMDATA,
                                       WPARAM(SendMessageW(list, LB_GETCURSEL, 0, 0)), 0);
            // Room for ten characters and the terminating zero; longer text is cut off.
            wchar_t text[11];
            SendMessageW(GetDlgItem(dialog, ID_EDIT), WM_GETTEXT, 11, LPARAM(text));
            s.edit_text = text;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// Returns after the dialog has ended, with the value given to EndDialog. The parameter reaches
// dialog_proc as the lparam of WM_INITDIALOG.
INT_PTR run_dialog(HWND owner, LPARAM param)
{
    HRSRC found = FindResourceW(program_instance, MAKEINTRESOURCEW(20), RT_DIALOG);
    auto t = static_cast<LPCDLGTEMPLATEW>(LoadResource(program_instance, found));
    return DialogBoxIndirectParamW(program_instance, t, owner, dialog_proc, param);
}

// Everything is drawn into a memory bitmap of the client's size and copied to the window in one
// step, so no half-drawn picture shows.
void paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
    // The pen is still the black default of a new memory DC, so this white rectangle also draws
    // the frame along the client's edge.
    SelectObject(memory, GetStockObject(WHITE_BRUSH));
    Rectangle(memory, 0, 0, client.right, client.bottom);
    HBRUSH blue_brush = CreateSolidBrush(blue), red_brush = CreateSolidBrush(red);
    HGDIOBJ old_brush = SelectObject(memory, blue_brush);
    Rectangle(memory, blue_box.left, blue_box.top, blue_box.right, blue_box.bottom);
    SelectObject(memory, red_brush);
    // Without a pen the brush fills the figure up to its excluded right and bottom edges. A tap at
    // x = 100 gives 97 to 104 and covers the pixels 97 to 103, seven wide and centred on the tap.
    HGDIOBJ old_pen = SelectObject(memory, GetStockObject(NULL_PEN));
    for (POINT p : state().taps)
        Rectangle(memory, p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    // The old objects go back first, since a brush or bitmap that is still selected must not be
    // deleted.
    SelectObject(memory, old_pen);
    SelectObject(memory, old_brush);
    DeleteObject(blue_brush);
    DeleteObject(red_brush);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old_bitmap);
    DeleteDC(memory);
    DeleteObject(bitmap);
    EndPaint(hwnd, &ps);
}

HWND menu_bar;

LRESULT window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    demo_state &s = state();
    switch (message) {
    case WM_CREATE: {
        s.log.push_back("WM_CREATE");
        s.window_thread = std::this_thread::get_id();
        SHMENUBARINFO bar{};
        bar.cbSize = sizeof bar;
        bar.hwndParent = hwnd;
        bar.nToolBarId = 10;
        bar.hInstRes = program_instance;
        if (SHCreateMenuBar(&bar)) {
            menu_bar = bar.hwndMB;
            s.file_menu = reinterpret_cast<HMENU>(
                SendMessageW(menu_bar, SHCMBM_GETSUBMENU, 0, ID_FILE_BUTTON));
        }
        return 0;
    }
    case WM_PAINT:
        s.log.push_back("WM_PAINT");
        paint(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        s.taps.push_back(POINT{LOWORD(ULONG_PTR(lparam)), HIWORD(ULONG_PTR(lparam))});
        // A tap is just recorded here; the mark appears when the resulting WM_PAINT draws the
        // whole list.
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_DEMO_TIMES_SIX:
        // Slow on purpose: the sender must wait for the answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        s.answered_on = std::this_thread::get_id();
        return LRESULT(wparam * 6);
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case ID_TOGGLE:
            s.toggles++;
            return 0;
        case ID_DIALOG:
            // This call runs the dialog's own message loop, so the command returns after the
            // dialog has closed.
            s.dialog_result = run_dialog(hwnd, 0);
            return 0;
        case ID_BROKEN_DIALOG:
            s.dialog_result = run_dialog(hwnd, 1);
            return 0;
        case ID_EXIT:
            // The default handling of WM_CLOSE destroys the window, WM_DESTROY posts the quit
            // message, and that ends the loop in demo_main.
            SendMessageW(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case ID_WORK:
            // Like a long computer turn: a thread that never waits for the window system.
            working = true;
            // The flag is already true when the thread starts, or its loop could end at once.
            // Setting it to false from another thread ends the work.
            CreateThread(nullptr, 0, [](LPVOID) -> DWORD {
                while (working)
                    std::this_thread::yield();
                return 0;
            }, nullptr, 0, nullptr);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wparam, lparam);
        }
    case WM_DESTROY:
        DestroyWindow(menu_bar);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

} // namespace

// One object serves the whole process, so a second run of the demo finds the values of the first
// unless they are reset.
demo_state &state()
{
    static demo_state s;
    return s;
}

int demo_main(HINSTANCE instance, int show_command)
{
    program_instance = instance;
    register_resources(resource_table{strings, {}, menus, menubars, accelerator_tables, dialogs});
    WNDCLASSW wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.lpszClassName = class_name;
    RegisterClassW(&wc); // already there when a test runs the demo twice
    HWND hwnd = CreateWindowExW(0, class_name, title, WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!hwnd)
        return 1;
    // WM_CREATE has already been handled inside CreateWindowExW, so that handler must use its hwnd
    // argument and not this field.
    state().main = hwnd;
    ShowWindow(hwnd, show_command);
    UpdateWindow(hwnd);
    HACCEL table = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(3));
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        // A matched accelerator has already been sent as its command; dispatching the key as well
        // would handle it twice.
        if (TranslateAcceleratorW(msg.hwnd, table, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}

DWORD demo_thread(LPVOID)
{
    // The address of a static byte serves as an instance handle that is not null and that nothing
    // else in the process shares.
    static char instance_tag;
    demo_main(reinterpret_cast<HINSTANCE>(&instance_tag), SW_SHOW);
    return 0;
}

} // namespace stonewit::demo
