// Resource tables: what a resource compiler would have linked into the program. The
// application describes its strings, icons, menus, shell menu bars, accelerator tables and
// dialog templates as C++ data and registers them once before it creates its windows; the
// resource functions of wince.h (LoadStringW, FindResourceW, SHCreateMenuBar, ...) read them.
#pragma once

#include "wince.h"

#include <cstdint>
#include <span>

namespace stonewit::platform {

struct string_resource {
    UINT id;
    LPCWSTR text;
};

// An icon: width x height pixels 0xAARRGGBB, row by row; alpha 0 is transparent, anything else
// is drawn opaque.
struct icon_resource {
    WORD id;
    int width, height;
    const std::uint32_t *pixels;
};

// One drop-down of a menu: its title and its items (command id and text).
struct menu_item_resource {
    UINT id;
    LPCWSTR text;
};
struct popup_resource {
    LPCWSTR text;
    std::span<const menu_item_resource> items;
};
struct menu_resource {
    WORD id;
    std::span<const popup_resource> popups;
};

// A shell menu bar: the menu its drop-downs come from and its buttons, in the order of the
// device's menu-bar resource (image, command, state, style, text string id, drop-down index).
struct menubar_button_resource {
    int image;        // I_IMAGENONE
    int command;      // command id sent by a button without drop-down
    BYTE state;       // TBSTATE_ENABLED
    BYTE style;       // TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, or TBSTYLE_AUTOSIZE
    UINT text_string; // id in the string table
    int popup;        // index of the drop-down in the menu, or -1
};
struct menubar_resource {
    WORD id;
    WORD menu; // 0 when no button has a drop-down
    std::span<const menubar_button_resource> buttons;
};

struct accelerator_resource {
    WORD id;
    std::span<const ACCEL> entries;
};

struct dialog_resource {
    WORD id;
    const DLGTEMPLATE *dialog;
};

struct resource_table {
    std::span<const string_resource> strings;
    std::span<const icon_resource> icons;
    std::span<const menu_resource> menus;
    std::span<const menubar_resource> menubars;
    std::span<const accelerator_resource> accelerators;
    std::span<const dialog_resource> dialogs;
};

// Makes the tables the program's resources (replacing any registered before). The tables must
// outlive every use; static data is the intended form.
void register_resources(const resource_table &table);

} // namespace stonewit::platform
