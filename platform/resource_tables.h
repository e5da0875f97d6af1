// The registered resources as the platform's modules read them.
#pragma once

#include "resources.h"

#include <string>

namespace stonewit::platform {

const icon_resource *icon_data(HICON icon);
const menu_resource *find_menu(WORD id);
const menubar_resource *find_menubar(WORD id);
// The text of a string-table entry, empty when there is none.
std::wstring string_of(UINT id);
// The id of a resource name given as MAKEINTRESOURCEW(id), or -1 for a named one.
int resource_id(LPCWSTR name);

} // namespace stonewit::platform
