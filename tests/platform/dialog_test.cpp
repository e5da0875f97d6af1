// Modal dialogs: the result of EndDialog, the controls driven by taps and keys, the Back key.
#include "test_support.h"

namespace stonewit::test {
namespace {

using namespace platform;

constexpr int menubar_y = 190;

void open_dialog()
{
    ASSERT_TRUE(headless::choose_menu_command(demo::ID_DIALOG));
    ASSERT_TRUE(headless::run_until_idle(5000));
    ASSERT_NE(FindWindowW(nullptr, demo::dialog_caption), nullptr);
}

TEST_F(demo_test, TheDialogCoversTheWindowAndEndsWithTheResultOfOk)
{
    open_dialog();
    EXPECT_NE(headless::pixel(55, 25), demo::blue); // full screen, over the blue box
    headless::tap(3, menubar_y);                    // OK, the first button of its menu bar
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().dialog_result, IDOK);
    EXPECT_EQ(FindWindowW(nullptr, demo::dialog_caption), nullptr);
    EXPECT_FALSE(demo::state().blue_chosen);
    EXPECT_FALSE(demo::state().checked);
    EXPECT_EQ(demo::state().list_data, 1);
    EXPECT_EQ(demo::state().edit_text, L"12");
    EXPECT_EQ(headless::pixel(55, 25), demo::blue);
}

TEST_F(demo_test, KeysMoveTheFocusAndWorkEveryControl)
{
    open_dialog();
    headless::press_key(VK_RIGHT);  // "Red" has the focus; Right checks "Blue" of its group
    headless::press_key(VK_DOWN);   // to the check box
    headless::press_key(VK_RETURN); // checks it
    headless::press_key(VK_DOWN);   // to the list box with its up-down control
    headless::press_key(VK_RIGHT);  // "two"
    headless::press_key(VK_DOWN);   // to the edit box, caret after "12"
    headless::press_key(VK_BACK);   // the Back key erases through the menu bar's override
    headless::press_key('5');
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_TRUE(headless::choose_menu_command(IDOK));
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().dialog_result, IDOK);
    EXPECT_TRUE(demo::state().blue_chosen);
    EXPECT_TRUE(demo::state().checked);
    EXPECT_EQ(demo::state().list_data, 2);
    EXPECT_EQ(demo::state().edit_text, L"15");
}

TEST_F(demo_test, CancelEndsTheDialogWithItsOwnResult)
{
    open_dialog();
    headless::press_key(VK_RIGHT);
    headless::tap(50, menubar_y); // Cancel, the second button
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().dialog_result, IDCANCEL);
    EXPECT_FALSE(demo::state().blue_chosen);
}

TEST_F(demo_test, ADialogWhoseSetUpFailsEndsAtOnceWithMinusOne)
{
    PostMessageW(demo::state().main, WM_COMMAND, demo::ID_BROKEN_DIALOG, 0);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().dialog_result, -1);
    EXPECT_EQ(FindWindowW(nullptr, demo::dialog_caption), nullptr);
}

TEST_F(demo_test, TheMainWindowTakesNoTapWhileItsDialogIsOpen)
{
    open_dialog();
    headless::tap(150, 150);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_TRUE(demo::state().taps.empty());
    EXPECT_TRUE(headless::choose_menu_command(IDCANCEL));
    ASSERT_TRUE(headless::run_until_idle(5000));
}

} // namespace
} // namespace stonewit::test
