// The controls of dialogs: static text and icons, check boxes and radio buttons, edit boxes
// with a caret, list boxes, and up-down controls attached to a list box.
#pragma once

#include "wince.h"

namespace stonewit::platform {

void register_control_classes();

// Attaches every up-down control with UDS_AUTOBUDDY to the control created just before it.
void attach_up_down_controls(HWND dialog);

enum class control_type { other, button, edit, list, list_with_up_down };
control_type type_of_control(HWND control);

} // namespace stonewit::platform
