// The shell's menu bar: drop-downs, grayed items, buttons without drop-down.
#include "test_support.h"

namespace stonewit::test {
namespace {

using namespace platform;

constexpr int menubar_y = 190; // client y inside the menu bar of a type-0 screen

TEST_F(demo_test, AGrayedItemCannotBeChosenUntilEnabledAgain)
{
    HMENU file = demo::state().file_menu;
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(EnableMenuItem(file, demo::ID_TOGGLE, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_FALSE(headless::choose_menu_command(demo::ID_TOGGLE));
    EXPECT_EQ(EnableMenuItem(file, demo::ID_TOGGLE, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_TRUE(headless::choose_menu_command(demo::ID_TOGGLE));
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().toggles, 1);
    EXPECT_EQ(EnableMenuItem(file, 12345, MF_GRAYED), 0xFFFFFFFFu);
}

TEST_F(demo_test, TheDropDownOpensWithATapAndItsKeysSkipGrayedItems)
{
    EnableMenuItem(demo::state().file_menu, demo::ID_TOGGLE, MF_GRAYED);
    headless::tap(75, menubar_y); // "File", the second button
    ASSERT_TRUE(headless::run_until_idle(5000));
    headless::press_key(VK_DOWN); // the first item is grayed: "Dialog..." is highlighted
    headless::press_key(VK_RETURN);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().toggles, 0);
    EXPECT_NE(FindWindowW(nullptr, demo::dialog_caption), nullptr);
    EXPECT_TRUE(headless::choose_menu_command(IDCANCEL));
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().dialog_result, IDCANCEL);
}

TEST_F(demo_test, ATapOutsideTheDropDownClosesItWithoutACommand)
{
    headless::tap(75, menubar_y);
    ASSERT_TRUE(headless::run_until_idle(5000));
    headless::tap(150, 20);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().toggles, 0);
    EXPECT_TRUE(demo::state().taps.empty()); // the closing tap is the menu's, not the window's
    headless::tap(150, 20);
    ASSERT_TRUE(headless::run_until_idle(5000));
    EXPECT_EQ(demo::state().taps.size(), 1u);
}

} // namespace
} // namespace stonewit::test
