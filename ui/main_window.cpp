// Start-up, the message loop and the main window: taps, keys and the menu commands.
#include "ui.h"

#include "board_paint.h"
#include "dialogs.h"
#include "end_of_game.h"
#include "layout.h"
#include "platform.h"
#include "status_line.h"
#include "thinking.h"
#include "ui_resources.h"
#include "ui_state.h"

#include "board/game.h"
#include "generators/new_game.h"
#include "reading/reading_cache.h"

#include <cstdio>
#include <cstdlib>

namespace stonewit::ui {

namespace {

HWND menu_bar;

// How large a block the reading cache may take: the largest whole number of megabytes up to
// 64 that one allocation gets, halved.
void probe_memory()
{
    cache_budget_mb = 64.0f;
    void *block = nullptr;
    while (cache_budget_mb >= 1.0f &&
           (block = std::malloc(std::size_t(cache_budget_mb) << 20)) == nullptr)
        cache_budget_mb -= 1.0f;
    std::free(block);
    cache_budget_mb /= 2;
}

void create_menu_bar(HWND hwnd)
{
    SHMENUBARINFO bar{};
    bar.cbSize = SHMENUBARINFO_DEVICE_SIZE;
    bar.hwndParent = hwnd;
    bar.nToolBarId = IDM_MAIN;
    bar.hInstRes = app_instance;
    if (!SHCreateMenuBar(&bar)) {
        std::fputs("stonewit: the menu bar could not be created; the game runs without it "
                   "(Ctrl+N: New, Ctrl+O: Options, Ctrl+A: About)\n",
                   stderr);
        menu_bar = nullptr;
        edit_menu = nullptr;
        return;
    }
    menu_bar = bar.hwndMB;
    edit_menu =
        reinterpret_cast<HMENU>(SendMessageW(menu_bar, SHCMBM_GETSUBMENU, 0, IDM_EDIT_BUTTON));
}

// A tap (or the Enter key) at p.
void play_at(point p, int kind)
{
    marked_point = p;
    if (game_state == PLAYING && is_legal_move(p.i, p.j, get_to_move())) {
        user_move(p.i, p.j, user_colour);
        advance_move_number();
        pass_count = 0;
        current_node = record_move(current_node, user_colour, p.i, p.j);
        status_kind = kind;
        shown_move = p;
        set_shown_numbers();
        toggle_to_move();
        wake_thinking_thread();
    } else if (game_state == MARKING) {
        toggle_group(p);
    }
    repaint_main_window();
}

void tap(int x, int y)
{
    point p = point_from_pixel(x, y);
    if (p.i < 0) {
        marked_point = NO_POINT;
        repaint_main_window();
        return;
    }
    play_at(p, STATUS_USER_TAPPED);
}

void move_cursor(int di, int dj)
{
    const int i = cursor_point.i + di, j = cursor_point.j + dj;
    if (i < 0 || j < 0 || i >= display_size || j >= display_size)
        return;
    cursor_point = {i, j};
    InvalidateRect(main_window, nullptr, TRUE);
}

void key_down(WPARAM key)
{
    switch (key) {
    case VK_RETURN:
        play_at(cursor_point, STATUS_USER_KEYED);
        break;
    case VK_LEFT:
        move_cursor(-1, 0);
        break;
    case VK_RIGHT:
        move_cursor(1, 0);
        break;
    case VK_UP:
        move_cursor(0, -1);
        break;
    case VK_DOWN:
        move_cursor(0, 1);
        break;
    default:
        break;
    }
}

void pass()
{
    if (game_state == MARKING) {
        confirm_score();
        return;
    }
    if (game_state != PLAYING)
        return;
    pass_count++;
    current_node = record_move(current_node, user_colour, board_size, board_size);
    marked_point = NO_POINT;
    advance_move_number();
    toggle_to_move();
    game_state = pass_count < 2 ? PLAYING : GAME_OVER;
    status_kind = STATUS_USER_PASSED;
    set_shown_numbers();
    if (vs_computer)
        enable_edit_item(IDM_PASS, false);
    repaint_main_window();
    if (game_state == GAME_OVER) {
        enable_edit_item(IDM_UNDO, false);
        show_game_over_dialog();
    } else {
        wake_thinking_thread();
    }
}

// The passes in a row at the end of the recorded moves up to node. A pass is recorded as a
// move whose value names no point.
int passes_ending_at(const record_node *node)
{
    int passes = 0;
    for (; node != nullptr && node != record_root; node = node->parent) {
        const record_property *move = node->props;
        if (move == nullptr || property_value(move)[0] >= 'a')
            break;
        passes++;
    }
    return passes;
}

// Takes back the last two moves by replaying the record; it is the user's turn afterwards.
void undo()
{
    int n = get_move_number() - 1;
    if (n < 1 || game_state != PLAYING)
        return;
    current_node = record_root;
    int colour = replay_game(current_node, n);
    // A pass taken back no longer counts towards the two that end the game.
    pass_count = passes_ending_at(current_node);
    set_to_move(colour);
    set_move_number(n - 1);
    status_kind = STATUS_UNDONE;
    set_shown_numbers();
    marked_point = NO_POINT;
    repaint_main_window();
}

void close_program(HWND hwnd)
{
    SendMessageW(hwnd, WM_ACTIVATE, WA_INACTIVE, LPARAM(hwnd));
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
}

LRESULT command(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    const int id = LOWORD(wparam);
    if (id == IDOK || id == IDM_EXIT) {
        close_program(hwnd);
        return 0;
    }
    // While the computer thinks the game must not change under the engine: every other
    // command waits for the user's turn.
    if (busy)
        return 0;
    switch (id) {
    case IDM_ABOUT:
        run_dialog(IDD_ABOUT, text_dialog);
        return 0;
    case IDM_NEW: {
        const INT_PTR result = run_dialog(IDD_NEW, new_dialog);
        // With two players a wake hands the turn to the other one; a dialog that started no new
        // game left the turn where it was.
        if (game_state == PLAYING && computer_plays(get_to_move()) &&
            (vs_computer || result == IDOK))
            wake_thinking_thread();
        return 0;
    }
    case IDM_UNDO:
        undo();
        return 0;
    case IDM_PASS:
        pass();
        return 0;
    case IDM_HELP:
        run_dialog(IDD_HELP, text_dialog);
        return 0;
    case IDM_OPTIONS:
        run_dialog(IDD_OPTIONS, options_dialog);
        return 0;
    case IDM_RESOLUTION:
        if (run_dialog(IDD_RESOLUTION, resolution_dialog) == IDOK && !resolution_stored)
            run_dialog(IDD_NOT_STORED, text_dialog);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

LRESULT window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        main_window = hwnd;
        create_menu_bar(hwnd);
        return 0;
    case WM_DESTROY:
        // A computer turn still running keeps its reading cache; the process ends anyway.
        if (!busy)
            release_reading_cache();
        DestroyWindow(menu_bar);
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        paint_main_window(hwnd);
        return 0;
    case WM_SETTINGCHANGE:
        return 0;
    case WM_LBUTTONDOWN:
        tap(LOWORD(ULONG_PTR(lparam)), HIWORD(ULONG_PTR(lparam)));
        return 0;
    case WM_KEYDOWN:
        if (!busy)
            key_down(wparam);
        return 0;
    case WM_COMMAND:
        return command(hwnd, message, wparam, lparam);
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

} // namespace

int stonewit_main(HINSTANCE instance, int show_command)
{
    register_ui_resources();
    probe_memory();
    new_game_setup(5.5f);
    status_text[0] = L'\0';
    create_graphics_objects();

    app_instance = instance;
    wchar_t class_name[101], title[101];
    LoadStringW(instance, IDS_CLASS, class_name, 101);
    LoadStringW(instance, IDS_TITLE, title, 101);
    if (HWND running = FindWindowW(class_name, title)) {
        SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<ULONG_PTR>(running) | 1));
        return 0;
    }
    WNDCLASSW wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_STONEWIT));
    wc.lpszClassName = class_name;
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, class_name, title, WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!hwnd)
        return 0;
    ShowWindow(hwnd, show_command);
    UpdateWindow(hwnd);

    HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDA_MAIN));
    think_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    CreateThread(nullptr, 0, thinking_thread, nullptr, 0, nullptr);
    platform::set_status_text_source([] { return std::wstring(format_status()); });

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        if (TranslateAcceleratorW(msg.hwnd, accelerators, &msg))
            continue;
        TranslateMessage(&msg);
        // Taps on the board are ignored while the computer thinks; the menu bar still opens,
        // so that File>Exit can end a long turn (the other commands wait, see `command`).
        if (msg.message == WM_LBUTTONDOWN && busy && msg.hwnd == main_window)
            continue;
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}

} // namespace stonewit::ui
