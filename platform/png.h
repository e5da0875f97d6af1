// A PNG writer for screenshots: 8-bit RGB, the image data in stored (uncompressed) deflate
// blocks, so no compression library is needed.
#pragma once

#include "core.h"

#include <string>

namespace stonewit::platform {

bool write_png_file(const std::string &path, const surface &pixels);

} // namespace stonewit::platform
