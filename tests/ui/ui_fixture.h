// The program on the headless backend for the user interface's tests: private settings
// folders, a fixed seed, the program on a thread of its own, and the actions of a user.
#pragma once

#include "board/board.h"
#include "layout.h"
#include "platform.h"
#include "ui_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace stonewit::test {

// Puts the user interface's state back to its values at program start.
void reset_ui_state();

class ui_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program; a test that needs a stored layout writes it first.
    void start_program();
    void write_stored_resolution(DWORD type);

    // Waits until every thread of the program has nothing to do.
    void idle();
    // A tap at the pixel of the board point, in the current layout.
    void tap_point(int i, int j);
    // Chooses the menu command and waits; false when it is not offered (or grayed).
    bool choose(int command);
    // Opens the dialog through the menu command and finds it by its caption.
    HWND open_dialog(int command, LPCWSTR caption);
    // Starts a game through the New dialog: board size 9, 13 or 19, handicap, and whether the
    // computer plays (the user takes Black unless user_white).
    void new_game(int size, int handicap, bool against_computer, bool user_white = false);
    std::wstring status() const;

    std::filesystem::path root;
    HANDLE program{};
};

COLORREF pixel_at_point(int i, int j, int dx = 0, int dy = 0);

} // namespace stonewit::test
