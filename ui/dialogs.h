// The new-game set-up, the dialogs reached from the menus (New, Options, Resolution, How to
// play, About) and the one stored setting, the screen layout type in the registry.
#pragma once

#include "wince.h"

namespace stonewit::ui {

constexpr LPCWSTR SETTINGS_KEY = L"Software\\Stonewit\\";
constexpr LPCWSTR RESOLUTION_VALUE = L"ScreenResolution";

// A new game of display_size with the komi: the engine's new game, the record's root as
// current_node, the user interface's game state and status, and the stored layout.
void new_game_setup(float komi);

DWORD read_registry_dword(HKEY root, LPCWSTR key, LPCWSTR name, DWORD fallback);
bool write_registry_dword(HKEY root, LPCWSTR key, LPCWSTR name, DWORD value);

// The stored screen layout type (0 when none is stored).
int stored_resolution_type();

// Loads the dialog resource and runs it modally, owned by the main window; returns the
// dialog's result (-1 when it could not be made).
INT_PTR run_dialog(WORD id, DLGPROC procedure);

// The start of every dialog's WM_INITDIALOG: full screen, with the OK and Cancel menu bar.
// False (the dialog then ends with -1) when either fails; the menu bar in menu_bar.
bool start_dialog(HWND dialog, HWND *menu_bar = nullptr);

INT_PTR new_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR options_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR resolution_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// About and How to play: OK or Cancel ends them.
INT_PTR text_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

} // namespace stonewit::ui
