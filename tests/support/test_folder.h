// A private folder for each test, with the settings folders a program under test uses.
#pragma once

#include <filesystem>
#include <string>

namespace stonewit::test {

// A fresh folder for the running test, named after the prefix, the process and the test, with
// empty "config" and "runtime" folders inside. The caller removes it.
std::filesystem::path make_test_folder(const std::string &prefix);

// Points XDG_CONFIG_HOME and XDG_RUNTIME_DIR at the "config" and "runtime" folders in folder.
void use_settings_folders(const std::filesystem::path &folder);

} // namespace stonewit::test
