// The native build: no browser page.
#include "platform.h"

namespace stonewit::platform {

bool browser_backend_built() { return false; }

int browser_screen_type() { return 0; }

int run_in_browser(const launch_options &, app_entry) { return -1; }

} // namespace stonewit::platform
