// The program's resources: the string table, the icon, the menu and menu bars, the accelerator
// table and the dialog templates, with the ids the code uses.
#pragma once

#include "wince.h"

namespace stonewit::ui {

// Strings.
constexpr UINT IDS_TITLE = 1;
constexpr UINT IDS_CLASS = 3;
constexpr UINT IDS_FILE = 40011;
constexpr UINT IDS_EDIT = 40012;
constexpr UINT IDS_OK = 40030;
constexpr UINT IDS_CANCEL = 40031;

constexpr WORD IDI_STONEWIT = 101;
constexpr WORD IDM_MAIN = 102;      // the menu, and the main window's menu bar
constexpr WORD IDM_OK_CANCEL = 112; // the menu bar of every dialog
constexpr WORD IDA_MAIN = 3;

// Menu commands.
constexpr int IDM_ABOUT = 40003;
constexpr int IDM_EXIT = 40004;
constexpr int IDM_NEW = 40007;
constexpr int IDM_UNDO = 40020;
constexpr int IDM_PASS = 40021;
constexpr int IDM_FILE_BUTTON = 40022;
constexpr int IDM_EDIT_BUTTON = 40023;
constexpr int IDM_HELP = 40026;
constexpr int IDM_OPTIONS = 40028;
constexpr int IDM_RESOLUTION = 40029;

// Dialogs.
constexpr WORD IDD_ABOUT = 103;
constexpr WORD IDD_NEW = 107;
constexpr WORD IDD_GAME_OVER = 110;
constexpr WORD IDD_HELP = 111;
constexpr WORD IDD_OPTIONS = 117;
constexpr WORD IDD_RESOLUTION = 118;
constexpr WORD IDD_NOT_STORED = 119; // the layout chosen could not be stored

// Controls of the New dialog.
constexpr int IDC_BLACK = 1004;
constexpr int IDC_WHITE = 1005;
constexpr int IDC_VS_COMPUTER = 1036;
constexpr int IDC_BOARD_SIZE = 1008;
constexpr int IDC_BOARD_SIZE_SPIN = 1010;
constexpr int IDC_HANDICAP = 1007;
constexpr int IDC_HANDICAP_SPIN = 1011;
// Controls of the Options dialog.
constexpr int IDC_DEPTH = 1003;
constexpr int IDC_FOURLIB = 1004;
constexpr int IDC_BACKFILL = 1005;
constexpr int IDC_KO_DEPTH = 1006;
// The Resolution dialog's radio buttons, one per resolution type in type order.
constexpr int RESOLUTION_TYPES = 6;
constexpr int resolution_button(int type) { return type < 2 ? 1038 + type : 1039 + type; }

// Makes these tables the program's resources.
void register_ui_resources();

} // namespace stonewit::ui
