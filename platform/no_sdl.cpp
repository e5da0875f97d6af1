// The build without SDL2: only the headless backend exists.
#include "platform.h"

namespace stonewit::platform {

bool sdl_backend_built() { return false; }

int run_with_sdl(const launch_options &, app_entry) { return -1; }

} // namespace stonewit::platform
