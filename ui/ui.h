// The handheld user interface as a program on the window system.
#pragma once

#include "wince.h"

namespace stonewit::ui {

// The program's entry: start-up (memory probe, first game, graphics objects, the main window
// unless another copy runs, accelerators, the thinking thread), then the message loop.
// Returns the exit status.
int stonewit_main(HINSTANCE instance, int show_command);

// The stored screen layout type, which the program's screen should have (0 when none).
int stored_resolution_type();

// The stored type; when none is stored yet, the preferred one (the shape of the browser's
// screen), which is then stored as if chosen with Edit>Resolution.
int settle_resolution_type(int preferred);

// The status line's text as it would be drawn now.
const wchar_t *format_status();

} // namespace stonewit::ui
