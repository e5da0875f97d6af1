/*
 * Runs the modal dialogs and carries their choices into the shared user interface state and the
 * engine. run_dialog starts a dialog procedure, which calls start_dialog on WM_INITDIALOG and
 * reads its controls on OK, before EndDialog. The depth and resolution dialogs share
 * settings_dialog and differ only in the two functions they pass to it. Choosing a new game sets
 * display_size and the colours first, because new_game_setup reads them. resolution_stored links
 * the registry to the session: it tells new_game_setup whether the stored layout type may replace
 * the one in use.
 */
#include "dialogs.h"

#include "layout.h"
#include "platform.h"
#include "ui_resources.h"
#include "ui_state.h"

#include "board/game.h"
#include "generators/new_game.h"
#include "reading/depth_limits.h"

#include <cwchar>

namespace stonewit::ui {

namespace {

HWND item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

bool is_checked(HWND dialog, int id)
{
    return SendMessageW(item(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void check(HWND dialog, int id) { SendMessageW(item(dialog, id), BM_SETCHECK, BST_CHECKED, 0); }

void add_list_item(HWND list, LPCWSTR text, LPARAM data)
{
    // LB_ADDSTRING returns the position the text was given, and the data is attached to that
    // position.
    LRESULT index = SendMessageW(list, LB_ADDSTRING, 0, LPARAM(text));
    SendMessageW(list, LB_SETITEMDATA, WPARAM(index), data);
}

// The Back key erases in the focused edit box instead of leaving the dialog.
void take_back_key(HWND menu_bar)
{
    // The same flags serve as mask and as value, so both are switched on: the default action is
    // dropped and the key arrives as WM_HOTKEY, which settings_dialog passes to forward_back_key.
    const WORD flags = SHMBOF_NODEFAULT | SHMBOF_NOTIFY;
    SendMessageW(menu_bar, SHCMBM_OVERRIDEKEY, VK_TBACK, MAKELPARAM(flags, flags));
}

bool forward_back_key(UINT message, WPARAM wparam, LPARAM lparam)
{
    // The high word holds the key and the low word its modifiers. Only messages with the key-up
    // flag are forwarded; for others false tells the dialog manager that the message was not
    // handled.
    if (HIWORD(ULONG_PTR(lparam)) != VK_TBACK || !(LOWORD(ULONG_PTR(lparam)) & MOD_KEYUP))
        return false;
    SHSendBackToFocusWindow(message, wparam, lparam);
    return true;
}

void end_and_repaint(HWND dialog, INT_PTR result)
{
    EndDialog(dialog, result);
    repaint_main_window();
}

void init_new_dialog(HWND dialog)
{
    check(dialog, IDC_BLACK);
    check(dialog, IDC_VS_COMPUTER);
    HWND handicaps = item(dialog, IDC_HANDICAP);
    // start_chosen_game takes the selected position itself as the handicap, so the entries must
    // stay in the order 0 to 9.
    for (int h = 0; h <= 9; h++) {
        wchar_t text[12];
        wsprintfW(text, L"%d", h);
        add_list_item(handicaps, text, h);
    }
    SendMessageW(handicaps, LB_SETCURSEL, 0, 0);
    HWND sizes = item(dialog, IDC_BOARD_SIZE);
    add_list_item(sizes, L"  9x9", 9);
    add_list_item(sizes, L"13x13", 13);
    add_list_item(sizes, L"19x19", 19);
    SendMessageW(sizes, LB_SETCURSEL, 2, 0);
}

// Turns the controls into a new game. Without a selection the handicap becomes 0 and the size 19,
// since the list boxes then answer LB_ERR, which is -1.
void start_chosen_game(HWND dialog)
{
    vs_computer = is_checked(dialog, IDC_VS_COMPUTER);
    if (is_checked(dialog, IDC_BLACK)) {
        user_colour = BLACK;
        computer_colour = WHITE;
    } else {
        user_colour = WHITE;
        computer_colour = BLACK;
    }
    LRESULT h = SendMessageW(item(dialog, IDC_HANDICAP), LB_GETCURSEL, 0, 0);
    if (h < 0 || h > 9)
        h = 0;
    HWND sizes = item(dialog, IDC_BOARD_SIZE);
    int size = int(
        SendMessageW(sizes, LB_GETITEMDATA, WPARAM(SendMessageW(sizes, LB_GETCURSEL, 0, 0)), 0));
    if (size != 9 && size != 13)
        size = 19;
    // Any handicap brings the komi down to 0.5 whatever the size: 13x13 is played with 7.5 when
    // even and with 0.5 at three stones.
    const float komi = h > 0 ? 0.5f : size == 9 ? 9.5f : size == 13 ? 7.5f : 5.5f;
    // Must come before new_game_setup, which starts the engine's game with display_size and
    // computer_colour.
    display_size = size;
    new_game_setup(komi);
    set_handicap(int(h));
    set_to_move(h == 0 ? BLACK : WHITE);
    // Points count from 0, so 19 / 2 = 9 is the middle line of 0 to 18.
    cursor_point = {size / 2, size / 2};
    place_handicap(int(h));
    game_state = PLAYING;
    pass_count = 0;
    captured_black = 0;
    captured_white = 0;
    status_kind = STATUS_WELCOME;
    // confirm_score disables both menu items, so a new game has to enable them again.
    enable_edit_item(IDM_UNDO, true);
    enable_edit_item(IDM_PASS, true);
}

// The edit boxes in the order of depth_fields.
constexpr int depth_box_ids[DEPTH_FIELD_COUNT] = {IDC_DEPTH, IDC_BACKFILL, IDC_FOURLIB,
                                                  IDC_KO_DEPTH};

void show_depths(HWND dialog)
{
    for (int k = 0; k < DEPTH_FIELD_COUNT; k++) {
        wchar_t text[12];
        // depth_fields holds pointers to members, so one loop serves every setting; the box and
        // the field are paired by index alone.
        wsprintfW(text, L"%d", depth_setting.*depth_fields[k].setting);
        SendMessageW(item(dialog, depth_box_ids[k]), WM_SETTEXT, 0, LPARAM(text));
    }
}

// Text that is not a number reads as 0; a number outside the limit's range
// is not taken, and the setting keeps its value.
void take_depths(HWND dialog)
{
    for (int k = 0; k < DEPTH_FIELD_COUNT; k++) {
        const depth_field &field = depth_fields[k];
        // Room for ten characters and the terminator, which WM_GETTEXT counts in its limit of 11.
        wchar_t text[11] = {};
        SendMessageW(item(dialog, depth_box_ids[k]), WM_GETTEXT, 11, LPARAM(text));
        // Reading stops at the first character that is not a digit, so "12abc" counts as 12.
        const long value = std::wcstol(text, nullptr, 10);
        if (!depth_in_range(field, value))
            continue;
        // The limit is written only when the number differs from the setting; pressing OK on
        // unchanged boxes leaves the limits as they are.
        if (value != depth_setting.*field.setting) {
            depth_setting.*field.setting = int(value);
            *field.limit = int(value);
        }
    }
}

int checked_resolution(HWND dialog)
{
    for (int type = 0; type < RESOLUTION_TYPES; type++)
        if (is_checked(dialog, resolution_button(type)))
            return type;
    return 0;
}

void show_resolution(HWND dialog)
{
    resolution_type = stored_resolution_type();
    // The registry may hold a number that has no button, and a large DWORD turns negative as an
    // int; the first button is checked then.
    bool offered = resolution_type >= 0 && resolution_type < RESOLUTION_TYPES;
    check(dialog, resolution_button(offered ? resolution_type : 0));
}

void take_resolution(HWND dialog)
{
    resolution_type = checked_resolution(dialog);
    // The outcome is kept because new_game_setup reads the type back from the registry only after
    // a successful write.
    resolution_stored = write_registry_dword(HKEY_LOCAL_MACHINE, SETTINGS_KEY, RESOLUTION_VALUE,
                                             DWORD(resolution_type));
    compute_layout(resolution_type);
    // The emulated device takes the screen the chosen layout is made for.
    platform::set_screen_type(resolution_type);
}

// A dialog of settings with OK and Cancel on its menu bar: `show` fills it in, `take` applies
// it on OK; either way the main window is repainted. The Back key stays in the dialog.
INT_PTR settings_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, void (*show)(HWND),
                        void (*take)(HWND))
{
    switch (message) {
    case WM_INITDIALOG: {
        show(dialog);
        HWND menu_bar = nullptr;
        // When start_dialog fails it has already ended the dialog, so there is no menu bar to set
        // up.
        if (start_dialog(dialog, &menu_bar))
            take_back_key(menu_bar);
        return TRUE;
    }
    case WM_HOTKEY:
        return forward_back_key(message, wparam, lparam);
    case WM_COMMAND:
        if (LOWORD(wparam) != IDOK && LOWORD(wparam) != IDCANCEL)
            return FALSE;
        // The values are taken while the dialog still exists, and before the repaint that shows
        // their effect.
        if (LOWORD(wparam) == IDOK)
            take(dialog);
        end_and_repaint(dialog, LOWORD(wparam));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void new_game_setup(float komi)
{
    start_new_game(display_size, komi, computer_colour);
    current_node = record_root;
    game_state = PLAYING;
    pass_count = 0;
    marked_point = NO_POINT;
    status_kind = STATUS_WELCOME;
    shown_move = NO_POINT;
    shown_first = 0;
    shown_second = 0;
    // A layout that could not be stored stays in use for the rest of the session.
    if (resolution_stored)
        resolution_type = stored_resolution_type();
    // Runs for each new game, also when the type has not changed.
    compute_layout(resolution_type);
}

// Gives the fallback when the key or value is missing, and also when the value is not a DWORD of
// exactly four bytes. A longer value does not fit the buffer, so the query itself fails.
DWORD read_registry_dword(HKEY root, LPCWSTR key, LPCWSTR name, DWORD fallback)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return fallback;
    DWORD value = 0, type = 0, size = sizeof value;
    LONG result =
        RegQueryValueExW(opened, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    RegCloseKey(opened);
    return result == ERROR_SUCCESS && type == REG_DWORD && size == sizeof value ? value : fallback;
}

bool write_registry_dword(HKEY root, LPCWSTR key, LPCWSTR name, DWORD value)
{
    HKEY created = nullptr;
    DWORD disposition = 0;
    // Opens the key if it exists and creates it otherwise, so the first write needs no separate
    // step.
    if (RegCreateKeyExW(root, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &created, &disposition) != ERROR_SUCCESS)
        return false;
    LONG result = RegSetValueExW(created, name, 0, REG_DWORD,
                                 reinterpret_cast<const BYTE *>(&value), sizeof value);
    RegCloseKey(created);
    return result == ERROR_SUCCESS;
}

int stored_resolution_type()
{
    return int(read_registry_dword(HKEY_LOCAL_MACHINE, SETTINGS_KEY, RESOLUTION_VALUE, 0));
}

// Returns the stored type, or stores the preferred one when there is none. With a stored type
// resolution_type is left untouched, so the caller has to use the result.
int settle_resolution_type(int preferred)
{
    // A fallback of 0, as in stored_resolution_type, could not be told from a stored 0, so a value
    // with all bits set stands for none.
    constexpr DWORD none = ~DWORD(0);
    DWORD stored = read_registry_dword(HKEY_LOCAL_MACHINE, SETTINGS_KEY, RESOLUTION_VALUE, none);
    if (stored != none)
        return int(stored);
    resolution_type = preferred;
    // If this write fails, the flag keeps new_game_setup from replacing the preferred type with
    // the 0 read for a missing value.
    resolution_stored =
        write_registry_dword(HKEY_LOCAL_MACHINE, SETTINGS_KEY, RESOLUTION_VALUE, DWORD(preferred));
    return preferred;
}

INT_PTR run_dialog(WORD id, DLGPROC procedure)
{
    HRSRC found = FindResourceW(app_instance, MAKEINTRESOURCEW(id), RT_DIALOG);
    auto dialog_template = static_cast<LPCDLGTEMPLATEW>(LoadResource(app_instance, found));
    // Does not return until the procedure calls EndDialog, whose second argument becomes the
    // result.
    return DialogBoxIndirectParamW(app_instance, dialog_template, main_window, procedure, 0);
}

bool start_dialog(HWND dialog, HWND *menu_bar)
{
    SHINITDLGINFO init{SHIDIM_FLAGS, dialog, SHIDIF_SIZEDLGFULLSCREEN};
    SHMENUBARINFO bar{};
    bar.cbSize = SHMENUBARINFO_DEVICE_SIZE;
    bar.hwndParent = dialog;
    bar.nToolBarId = IDM_OK_CANCEL;
    bar.hInstRes = app_instance;
    if (!SHInitDialog(&init) || !SHCreateMenuBar(&bar)) {
        // Ending the dialog here makes run_dialog return -1; callers only have to skip the rest of
        // their set-up.
        EndDialog(dialog, -1);
        return false;
    }
    if (menu_bar)
        *menu_bar = bar.hwndMB;
    return true;
}

INT_PTR new_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        if (start_dialog(dialog))
            init_new_dialog(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            start_chosen_game(dialog);
            end_and_repaint(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            // Nothing has been changed yet, so unlike OK this needs no repaint.
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR options_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return settings_dialog(dialog, message, wparam, lparam, show_depths, take_depths);
}

INT_PTR resolution_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return settings_dialog(dialog, message, wparam, lparam, show_resolution, take_resolution);
}

INT_PTR text_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // The result can be ignored: nothing is filled in afterwards, and a failed start has
        // already ended the dialog.
        start_dialog(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wparam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace stonewit::ui
