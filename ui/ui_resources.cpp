/*
 * Describes the program's strings, icon, menus, menu bars, shortcut keys and dialogs as constant
 * tables and hands them to the platform layer in one call. The tables are built from the inside
 * out: item arrays first, then the menus and dialog templates that refer to them, then the lists
 * that pair these with ids. The window code refers to them by id alone, so ids and tables have to
 * change together. Most entries are linked by pointer, which works because the arrays last as long
 * as the program.
 */
#include "ui_resources.h"

#include "resources.h"

#include <array>
#include <cstdint>

namespace stonewit::ui {

namespace {

using namespace platform;

// Looked up by id: start-up loads the window class name and title this way, and the menu bar
// buttons below name their captions by string id.
const string_resource strings[] = {
    {1, L"Stonewit"},    {2, L"Welcome to Stonewit!"},
    {3, L"Stonewit"},    {104, L"File"},
    {301, L"Done "},     {40010, L"Edit"},
    {40011, L"File"},    {40012, L"Edit"},
    {40018, L"Undo"},    {40025, L"Help"},
    {40027, L"Options"}, {40030, L"OK"},
    {40031, L"Cancel"},
};

// The icon: a black and a white stone on a wooden board, 16 x 16.
constexpr int icon_side = 16;
using icon_picture = std::array<std::uint32_t, std::size_t(icon_side) * icon_side>;
constexpr icon_picture icon_pixels = [] {
    icon_picture pixels{};
    // Tells whether the centre of pixel (x, y) lies in the circle. All lengths are doubled so that
    // the half-pixel centre stays an integer: for centre 5 and radius 4, in row 6, x = 8 gives 7 *
    // 7 + 1 = 50, within 64, while x = 9 gives 82 and is outside.
    auto inside = [](int x, int y, int cx, int cy, int r) {
        int dx = 2 * x + 1 - 2 * cx, dy = 2 * y + 1 - 2 * cy;
        return dx * dx + dy * dy <= 4 * r * r;
    };
    for (int y = 0; y < icon_side; y++)
        for (int x = 0; x < icon_side; x++) {
            // The first matching case wins: the frame, then the black stone, which covers the
            // white one where they overlap, as at (7, 8). The white stone is a black disc of
            // radius 4 with a white one of radius 3 inside, which leaves a dark rim against the
            // board.
            std::uint32_t c = 0xFFFFCC66; // the board's colour
            if (x == 0 || y == 0 || x == icon_side - 1 || y == icon_side - 1)
                c = 0xFF000000;
            else if (inside(x, y, 5, 6, 4))
                c = 0xFF000000;
            else if (inside(x, y, 11, 10, 4))
                c = inside(x, y, 11, 10, 3) ? 0xFFFFFFFF : 0xFF000000;
            // Pixels are stored row by row from the top, icon_side to a row.
            pixels[std::size_t(y * icon_side + x)] = c;
        }
    return pixels;
}();
const icon_resource icons[] = {{IDI_STONEWIT, icon_side, icon_side, icon_pixels.data()}};

const menu_item_resource file_items[] = {{IDM_NEW, L"New..."}, {IDM_EXIT, L"Exit"}};
// main_window.cpp greys and restores Undo and Pass by their ids as the game goes on, so their
// place in the list is free to change.
const menu_item_resource edit_items[] = {
    {IDM_UNDO, L"Undo Move"},        {IDM_PASS, L"Pass"},           {IDM_OPTIONS, L"Options..."},
    {IDM_RESOLUTION, L"Resolution"}, {IDM_HELP, L"How to play..."}, {IDM_ABOUT, L"About..."},
};
// The order matters: the last value of each main menu bar button is an index into this array, 0
// for File and 1 for Edit.
const popup_resource popups[] = {{L"File", file_items}, {L"Edit", edit_items}};
const menu_resource menus[] = {{IDM_MAIN, popups}};

const menubar_button_resource main_buttons[] = {
    {I_IMAGENONE, IDM_FILE_BUTTON, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, IDS_FILE,
     0},
    {I_IMAGENONE, IDM_EDIT_BUTTON, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, IDS_EDIT,
     1},
};
// These buttons send their command directly, so they have no drop-down style, and -1 stands where
// the main buttons give a popup index.
const menubar_button_resource dialog_buttons[] = {
    {I_IMAGENONE, IDOK, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, IDS_OK, -1},
    {I_IMAGENONE, IDCANCEL, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, IDS_CANCEL, -1},
};
const menubar_resource menubars[] = {{IDM_MAIN, IDM_MAIN, main_buttons},
                                     {IDM_OK_CANCEL, 0, dialog_buttons}};

// The same three shortcuts are named in the message printed when the menu bar cannot be created.
// With FVIRTKEY the letters must be capitals, because virtual key codes match those: 'a' would be
// a key of the number pad.
const ACCEL accelerators[] = {{FVIRTKEY | FCONTROL, 'A', IDM_ABOUT},
                              {FVIRTKEY | FCONTROL, 'N', IDM_NEW},
                              {FVIRTKEY | FCONTROL, 'O', IDM_OPTIONS}};
const accelerator_resource accelerator_tables[] = {{IDA_MAIN, accelerators}};

constexpr DWORD dialog_style = DS_MODALFRAME | WS_POPUP | WS_CAPTION;
// WS_GROUP opens a group of radio buttons that runs to the next control with WS_GROUP. Only the
// first button may carry it, or choosing one would no longer clear the others.
constexpr DWORD radio_first = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD check_box = BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP;
constexpr DWORD list_box = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_TABSTOP;
// UDS_AUTOBUDDY attaches the spinner to the control just before it in the item list, and
// UDS_ALIGNRIGHT moves it to that control's right edge, so the templates give its position as 0,
// 0.
constexpr DWORD spinner = UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_HORZ | UDS_ARROWKEYS;
constexpr DWORD edit_box = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// For labels and icons that no code addresses; several items in one dialog may share it.
constexpr WORD no_id = 0xFFFF;

LPCWSTR icon_name() { return MAKEINTRESOURCEW(IDI_STONEWIT); }

// The item count comes from the array's type, so it follows when items are added. The template
// keeps a reference to the array, which therefore has to outlive it.
template <std::size_t N>
DLGTEMPLATE dialog(short cx, short cy, LPCWSTR caption, const DLGITEMTEMPLATE (&items)[N])
{
    return DLGTEMPLATE{dialog_style, 0, WORD(N), 0, 0, cx, cy, caption, L"System", 8, items};
}

// Item order is also tab order and pairing order: each spinner must stay directly behind its list
// box, and White directly behind Black. The check box starts a new group and so ends that of the
// colours.
const DLGITEMTEMPLATE new_items[] = {
    {SS_ICON, 0, 1, 1, 16, 16, no_id, L"STATIC", icon_name()},
    {SS_LEFT, 0, 24, 4, 76, 10, 1009, L"STATIC", L"Select game options:"},
    {SS_LEFT, 0, 4, 22, 94, 9, no_id, L"STATIC", L"Color of your stones:"},
    {radio_first, 0, 4, 32, 39, 10, IDC_BLACK, L"BUTTON", L"Black"},
    {BS_AUTORADIOBUTTON, 0, 49, 32, 42, 10, IDC_WHITE, L"BUTTON", L"White"},
    {check_box, 0, 3, 45, 88, 9, IDC_VS_COMPUTER, L"BUTTON", L"Play against computer"},
    {SS_LEFT, 0, 4, 56, 94, 9, 1018, L"STATIC", L"Board size:"},
    {list_box, 0, 4, 67, 82, 9, IDC_BOARD_SIZE, L"LISTBOX", nullptr},
    {spinner, 0, 0, 0, 11, 9, IDC_BOARD_SIZE_SPIN, UPDOWN_CLASS, nullptr},
    {SS_LEFT, 0, 4, 80, 94, 9, 1016, L"STATIC", L"Black's handicap:"},
    {list_box, 0, 4, 92, 81, 9, IDC_HANDICAP, L"LISTBOX", nullptr},
    {spinner, 0, 0, 0, 11, 9, IDC_HANDICAP_SPIN, UPDOWN_CLASS, nullptr},
};

// Rows are 14 units apart and the last box ends at 70 + 12 = 82, within the dialog's height of 86.
// Another row would end at 96 and need a taller dialog.
const DLGITEMTEMPLATE options_items[] = {
    {SS_LEFT, 0, 2, 0, 86, 27, no_id, L"STATIC",
     L"Decreasing search depths will speed up program, and also make it weaker."},
    {SS_LEFT, 0, 14, 30, 38, 10, no_id, L"STATIC", L"Depth"},
    {edit_box, 0, 54, 28, 25, 12, IDC_DEPTH, L"EDIT", nullptr},
    {SS_LEFT, 0, 14, 44, 38, 10, no_id, L"STATIC", L"Backfill"},
    {edit_box, 0, 54, 42, 25, 12, IDC_BACKFILL, L"EDIT", nullptr},
    {SS_LEFT, 0, 3, 58, 50, 10, no_id, L"STATIC", L"Fourlib-D."},
    {edit_box, 0, 54, 56, 25, 12, IDC_FOURLIB, L"EDIT", nullptr},
    {SS_LEFT, 0, 3, 72, 50, 10, no_id, L"STATIC", L"Ko-Depth"},
    {edit_box, 0, 54, 70, 25, 12, IDC_KO_DEPTH, L"EDIT", nullptr},
};

// The captions follow the rows of layout_table in layout.cpp. For button 4, 480 x 640, the 9 x 9
// board's lines run from pixel 22 to 22 + 8 * 54 = 454, inside the width of 480.
const DLGITEMTEMPLATE resolution_items[] = {
    {SS_LEFT, 0, 4, 4, 94, 10, 1037, L"STATIC", L"Select screen resolution"},
    {SS_LEFT, 0, 4, 15, 94, 10, 1040, L"STATIC", L"in width x height format:"},
    {radio_first, 0, 4, 29, 77, 10, WORD(resolution_button(0)), L"BUTTON", L"176 x 220"},
    {BS_AUTORADIOBUTTON, 0, 4, 41, 80, 10, WORD(resolution_button(1)), L"BUTTON", L"320 x 240"},
    {BS_AUTORADIOBUTTON, 0, 4, 53, 80, 10, WORD(resolution_button(2)), L"BUTTON", L"240 x 320"},
    {BS_AUTORADIOBUTTON, 0, 4, 65, 80, 10, WORD(resolution_button(3)), L"BUTTON", L"240 x 240"},
    {BS_AUTORADIOBUTTON, 0, 4, 77, 80, 10, WORD(resolution_button(4)), L"BUTTON", L"480 x 640"},
    {BS_AUTORADIOBUTTON, 0, 4, 89, 80, 10, WORD(resolution_button(5)), L"BUTTON", L"640 x 480"},
};

// Static text is clipped to its rectangle, so a longer text needs a taller item, the items below
// moved down, and perhaps more height in help_dialog: the last one ends at 254 + 75 = 329 of 357.
const DLGITEMTEMPLATE help_items[] = {
    {SS_LEFT, 0, 0, 4, 95, 67, 1024, L"STATIC",
     L"Place your stones on the board by tapping with the stylus. To pass, select Edit>Pass. To "
     L"undo, go to Edit>Undo Move. The last stone played by the computer has a red outline for "
     L"convenience."},
    {SS_LEFT, 0, 0, 75, 94, 60, 1026, L"STATIC",
     L"You start by default with the black stones, no handicap, against the computer. To "
     L"customize the game, start a new one, or play against a human, go to File>New."},
    {SS_LEFT, 0, 2, 136, 86, 111, no_id, L"STATIC",
     L"To speed up the program, decrease the various search depths. Decreasing the search "
     L"depths will also make the program weaker. This may also work during the game, otherwise "
     L"use File>New to start a new game.\n\nUse sensible values or Stonewit may crash!"},
    {SS_LEFT, 0, 0, 254, 88, 75, 1025, L"STATIC",
     L"To learn the rules of Go, visit the web site of the American Go Association, "
     L"www.usgo.org.\n\nI hope you'll enjoy playing!"},
};

const DLGITEMTEMPLATE about_items[] = {
    {SS_ICON, 0, 2, 2, 16, 16, no_id, L"STATIC", icon_name()},
    {SS_LEFT, 0, 24, 4, 76, 30, no_id, L"STATIC", L"Stonewit 1.0\nGo for handheld computers"},
    {SS_LEFT, 0, 2, 38, 98, 40, no_id, L"STATIC",
     L"Written by the Stonewit developers: the engine, the pattern databases and this user "
     L"interface."},
    {SS_LEFT, 0, 2, 84, 98, 60, no_id, L"STATIC",
     L"Stonewit is free software: you may copy, share and change it under the terms of the "
     L"licence that comes with it."},
    {SS_LEFT, 0, 2, 150, 98, 60, no_id, L"STATIC",
     L"Stonewit comes with no warranty of any kind, to the extent the law allows."},
    {SS_LEFT, 0, 2, 216, 98, 20, no_id, L"STATIC", L"stonewit.example.org"},
};

// The instructions match what the main window does while marking: taps go to toggle_group and
// Edit>Pass to confirm_score.
const DLGITEMTEMPLATE game_over_items[] = {
    {SS_LEFT, 0, 2, 4, 98, 120, 1019, L"STATIC",
     L"Game is over after two passes. You will now see the final board. All dead white stones "
     L"will be shown in light gray and dead black stones in dark gray. If you disagree, you can "
     L"click on any group to toggle its status.\n\nAfter you are done, select Edit>Pass."},
};

// Shown after the resolution dialog closes with OK while resolution_stored is false.
const DLGITEMTEMPLATE not_stored_items[] = {
    {SS_LEFT, 0, 2, 4, 98, 80, no_id, L"STATIC",
     L"The screen layout could not be stored in the settings folder. It stays in use until "
     L"Stonewit ends; the next start shows the layout stored before."},
};

const DLGTEMPLATE new_dialog = dialog(102, 170, L"New", new_items);
const DLGTEMPLATE options_dialog = dialog(102, 86, L"Options", options_items);
const DLGTEMPLATE resolution_dialog = dialog(102, 170, L"Resolution", resolution_items);
const DLGTEMPLATE help_dialog = dialog(102, 357, L"Help", help_items);
const DLGTEMPLATE about_dialog = dialog(102, 326, L"About Stonewit", about_items);
const DLGTEMPLATE game_over_dialog = dialog(102, 127, L"Game Over", game_over_items);
const DLGTEMPLATE not_stored_dialog = dialog(102, 90, L"Settings not stored", not_stored_items);

const dialog_resource dialogs[] = {
    {IDD_ABOUT, &about_dialog},         {IDD_NEW, &new_dialog},
    {IDD_GAME_OVER, &game_over_dialog}, {IDD_HELP, &help_dialog},
    {IDD_OPTIONS, &options_dialog},     {IDD_RESOLUTION, &resolution_dialog},
    {IDD_NOT_STORED, &not_stored_dialog},
};

} // namespace

// Has to run before anything is loaded by id; stonewit_main calls it first. The resource_table
// itself is a temporary, but the arrays it refers to are not.
void register_ui_resources()
{
    register_resources(
        resource_table{strings, icons, menus, menubars, accelerator_tables, dialogs});
}

} // namespace stonewit::ui
