// The screen: its geometry by resolution type, and the picture made of the title bar, the
// top-level windows in z-order and the menu bar.
#pragma once

#include "core.h"

namespace stonewit::platform {

struct screen_geometry {
    int type, width, height, bar_height;
    RECT work() const { return {0, bar_height, width, height - bar_height}; }
};

screen_geometry screen_locked();

// Draws the whole screen into a surface of the screen's size (resized if needed).
void compose_screen(surface &out);

} // namespace stonewit::platform
