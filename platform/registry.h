// Where the platform keeps its files for the user: the settings folder
// $XDG_CONFIG_HOME/stonewit/ (an absolute $XDG_CONFIG_HOME only), else ~/.config/stonewit/.
#pragma once

#include <filesystem>
#include <optional>

namespace stonewit::platform {

// The folder's path (not created); none when neither variable nor a home folder is known.
std::optional<std::filesystem::path> settings_folder();

// Creates the folder (and its missing parents) with owner-only access. False on failure.
bool make_private_folder(const std::filesystem::path &folder);

} // namespace stonewit::platform
