/*
 * Gives each test its own settings folders on disk and points the process environment at them.
 */
#include "test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace stonewit::test {

std::filesystem::path make_test_folder(const std::string &prefix)
{
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (prefix + "-" + std::to_string(getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process numbers come round again, so a folder left by an earlier run may have this name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "config");
    std::filesystem::create_directories(folder / "runtime");
    return folder;
}

void use_settings_folders(const std::filesystem::path &folder)
{
    // The final 1 replaces a value already set.
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
}

} // namespace stonewit::test
