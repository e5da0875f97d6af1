// Menus and the shell's menu bar, as the test API and the script driver reach them.
#pragma once

namespace stonewit::platform {

// Chooses the command from the foreground window's menu bar (a button without drop-down or
// an item of a drop-down). False when there is none or it is grayed.
bool choose_menu_command(int id);

} // namespace stonewit::platform
