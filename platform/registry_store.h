// Where the registry's text is kept: the file registry.txt in the settings folder
// (registry_file.cpp), or the browser's local storage in the page (registry_web.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace stonewit::platform {

// The stored text; none when nothing is stored, it cannot be read, or it is longer than
// `largest` bytes.
std::optional<std::string> load_registry_text(std::size_t largest);

// Replaces the stored text whole, so that a reader sees the old text or the new one, never a
// part. False when it cannot be stored.
bool store_registry_text(const std::string &text);

} // namespace stonewit::platform
