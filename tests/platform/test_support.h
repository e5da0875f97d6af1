// Shared set-up of the platform's tests: private settings folders, the demo on its own thread,
// and pictures of screen regions as text.
#pragma once

#include "demo_app.h"
#include "platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace stonewit::test {

// Points XDG_CONFIG_HOME and XDG_RUNTIME_DIR at fresh folders under a temporary folder,
// removed at the end; starts the headless backend with a type-0 screen.
class platform_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path root;
};

// The demo on a thread of the window system; closed and waited for at the end.
class demo_test : public platform_test {
protected:
    void SetUp() override;
    void TearDown() override;
    HANDLE thread{};
};

// A screen region as text, one row a line, each pixel by its character in the legend
// ('?' for a colour not in it).
std::string picture(int x, int y, int width, int height, const std::map<COLORREF, char> &legend);

} // namespace stonewit::test
