/*
 * Runs the program's own entry function on a second thread over the headless backend and drives it
 * by taps, menu commands and dialog messages. SetUp readies the folders, the backend, the seed and
 * the shared ui variables; start_program is a separate call, so a test can store settings in
 * between. Actions end in idle(), so a test reads those variables once the program has gone quiet.
 */
#include "ui_fixture.h"

#include "dialogs.h"
#include "test_folder.h"
#include "ui.h"
#include "ui_resources.h"

#include "board/random.h"
#include "reading/depth_limits.h"

namespace stonewit::test {

namespace {

DWORD program_thread(LPVOID)
{
    static char instance_tag;
    ui::stonewit_main(reinterpret_cast<HINSTANCE>(&instance_tag), SW_SHOW);
    return 0;
}

} // namespace

void reset_ui_state()
{
    using namespace ui;
    game_state = PLAYING;
    vs_computer = true;
    user_colour = BLACK;
    computer_colour = WHITE;
    display_size = 19;
    marked_point = NO_POINT;
    cursor_point = {9, 9};
    pass_count = 0;
    status_kind = STATUS_WELCOME;
    shown_move = NO_POINT;
    shown_first = shown_second = 0;
    black_score = white_score = 0;
    busy = false;
    resolution_type = 0;
    resolution_stored = true;
    compute_layout(0);
    depth_setting = depth_settings{};
    apply_depth_settings();
}

void ui_test::SetUp()
{
    root = make_test_folder("stonewit-ui");
    use_settings_folders(root);
    platform::headless::start(0);
    // The same seed as the --seed 7 the Xvfb test gives its separate program, whose screens must
    // equal those drawn here.
    fix_random_seed(true, 7);
    reset_ui_state();
}

void ui_test::start_program()
{
    program = CreateThread(nullptr, 0, program_thread, nullptr, 0, nullptr);
    idle();
    ASSERT_NE(ui::main_window, nullptr);
}

void ui_test::TearDown()
{
    // Null when the test never called start_program: there is no window to close.
    if (program) {
        idle();
        PostMessageW(ui::main_window, WM_CLOSE, 0, 0);
        // The thread must end before its window handle is cleared and its folder removed; EXPECT,
        // not ASSERT, lets that cleanup run even after a timeout.
        EXPECT_EQ(WaitForSingleObject(program, 10000), WAIT_OBJECT_0);
    }
    ui::main_window = nullptr;
    std::filesystem::remove_all(root);
}

void ui_test::write_stored_resolution(DWORD type)
{
    ASSERT_TRUE(
        ui::write_registry_dword(HKEY_LOCAL_MACHINE, ui::SETTINGS_KEY, ui::RESOLUTION_VALUE, type));
}

// A failed ASSERT returns from idle() alone: the caller goes on, with the failure recorded.
void ui_test::idle() { ASSERT_TRUE(platform::headless::run_until_idle(60000)); }

void ui_test::tap_point(int i, int j)
{
    platform::headless::tap(ui::pixel_x(i), ui::pixel_y(j));
    idle();
}

bool ui_test::choose(int command)
{
    bool offered = platform::headless::choose_menu_command(command);
    idle();
    return offered;
}

HWND ui_test::open_dialog(int command, LPCWSTR caption)
{
    // ASSERT cannot be used in a function that returns a value, so callers check for null
    // themselves.
    EXPECT_TRUE(choose(command));
    HWND dialog = FindWindowW(nullptr, caption);
    EXPECT_NE(dialog, nullptr) << "no dialog after command " << command;
    return dialog;
}

void ui_test::new_game(int size, int handicap, bool against_computer, bool user_white)
{
    HWND dialog = open_dialog(ui::IDM_NEW, L"New");
    ASSERT_NE(dialog, nullptr);
    SendMessageW(GetDlgItem(dialog, ui::IDC_BOARD_SIZE), LB_SETCURSEL,
                 size == 9    ? 0
                 : size == 13 ? 1
                              : 2,
                 0);
    SendMessageW(GetDlgItem(dialog, ui::IDC_HANDICAP), LB_SETCURSEL, WPARAM(handicap), 0);
    SendMessageW(GetDlgItem(dialog, ui::IDC_VS_COMPUTER), BM_SETCHECK,
                 against_computer ? BST_CHECKED : BST_UNCHECKED, 0);
    // BM_SETCHECK on one radio button does not clear the other, so both are set.
    SendMessageW(GetDlgItem(dialog, ui::IDC_BLACK), BM_SETCHECK,
                 user_white ? BST_UNCHECKED : BST_CHECKED, 0);
    SendMessageW(GetDlgItem(dialog, ui::IDC_WHITE), BM_SETCHECK,
                 user_white ? BST_CHECKED : BST_UNCHECKED, 0);
    ASSERT_TRUE(choose(IDOK));
    ASSERT_EQ(FindWindowW(nullptr, L"New"), nullptr);
}

std::wstring ui_test::status() const { return platform::current_status_text(); }

COLORREF pixel_at_point(int i, int j, int dx, int dy)
{
    return platform::headless::pixel(ui::pixel_x(i) + dx, ui::pixel_y(j) + dy);
}

} // namespace stonewit::test
