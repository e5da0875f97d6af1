// The handheld window system as the user interface sees it: the types, messages, constants
// and functions of the core services and of the shell that the user interface calls, with
// their documented behaviour, implemented by this folder on top of a software framebuffer.
// Everything lives in namespace stonewit; strings are wide (WCHAR is wchar_t).
#pragma once

#include <cstdarg>
#include <cstdint>

namespace stonewit {

// ---------------------------------------------------------------- basic types

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using WCHAR = wchar_t;
using LPWSTR = WCHAR *;
using LPCWSTR = const WCHAR *;
using LPVOID = void *;
using LPDWORD = DWORD *;
using LPBYTE = BYTE *;
using COLORREF = DWORD;
using LONG32 = std::int32_t;

// Plain ints, like BOOL. Test a BOOL against FALSE or zero, since other non-zero values also mean
// true.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Makes each handle a pointer to its own incomplete struct, so the compiler rejects an HWND where
// an HMENU is wanted, and a handle cannot be dereferenced by mistake.
#define STONEWIT_DECLARE_HANDLE(name)                                                              \
    struct name##__;                                                                               \
    using name = name##__ *
STONEWIT_DECLARE_HANDLE(HWND);
STONEWIT_DECLARE_HANDLE(HINSTANCE);
STONEWIT_DECLARE_HANDLE(HMENU);
STONEWIT_DECLARE_HANDLE(HICON);
STONEWIT_DECLARE_HANDLE(HACCEL);
STONEWIT_DECLARE_HANDLE(HDC);
STONEWIT_DECLARE_HANDLE(HBITMAP);
STONEWIT_DECLARE_HANDLE(HBRUSH);
STONEWIT_DECLARE_HANDLE(HPEN);
STONEWIT_DECLARE_HANDLE(HFONT);
STONEWIT_DECLARE_HANDLE(HRSRC);
STONEWIT_DECLARE_HANDLE(HKEY);
#undef STONEWIT_DECLARE_HANDLE
using HANDLE = void *;
using HGDIOBJ = void *; // any GDI handle converts to it, as on the device
using HGLOBAL = void *;
using HCURSOR = HICON;
using HMODULE = HINSTANCE;
using PHKEY = HKEY *;

// Right and bottom lie just outside the area, as draw_glyphs treats its clip, so the width is
// right - left. The field order matters to code that fills it with braces.
struct RECT {
    LONG left, top, right, bottom;
};
struct POINT {
    LONG x, y;
};
using LPRECT = RECT *;

// Filled by GetMessageW and then handed to the accelerator, translate and dispatch calls in turn.
struct MSG {
    HWND hwnd;
    UINT message;
    // Both parameters are as wide as a pointer, so a message can carry an address on a 64-bit host
    // as well.
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);

struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};

struct CREATESTRUCTW {
    // The last argument of CreateWindowExW, which a window procedure reaches through lParam in
    // WM_CREATE.
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // Height comes before width and y before x, the reverse of the CreateWindowExW arguments.
    int cy, cx, y, x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};

// Filled by BeginPaint; the same structure must be given back to EndPaint.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// Accelerator entries, as held in an accelerator table resource.
struct ACCEL {
    // Flag bits FVIRTKEY, FSHIFT and FCONTROL. With FVIRTKEY set, key is a virtual-key code,
    // otherwise a character.
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// A dialog template: the dialog's frame and its controls. Sizes and positions are in dialog
// units of the template's font. Templates are C++ data here (see resources.h), so the item list
// is a pointer instead of data packed after the header.
struct DLGITEMTEMPLATE {
    DWORD style;
    DWORD dwExtendedStyle;
    short x, y, cx, cy;
    WORD id;
    LPCWSTR windowClass; // L"BUTTON", L"EDIT", L"STATIC", L"LISTBOX", UPDOWN_CLASS
    LPCWSTR title;       // text, or MAKEINTRESOURCEW(icon id) for an SS_ICON static
};
struct DLGTEMPLATE {
    DWORD style;
    DWORD dwExtendedStyle;
    // The number of entries items points to; the array carries no end mark, so the two must be
    // changed together.
    WORD cdit;
    short x, y, cx, cy;
    LPCWSTR caption;
    LPCWSTR fontName; // L"System"
    WORD pointSize;   // 8
    // Held by pointer, so the array must live as long as the template is in use.
    const DLGITEMTEMPLATE *items;
};
using LPCDLGTEMPLATEW = const DLGTEMPLATE *;

// The shell's menu bar and full-screen dialogs.
struct SHMENUBARINFO {
    // The caller sets this to the structure's size. Nine fields of 4 bytes make 36 on the device;
    // on a 64-bit host the three handles and their padding bring it to 56.
    DWORD cbSize;
    HWND hwndParent;
    DWORD dwFlags;
    UINT nToolBarId;
    HINSTANCE hInstRes;
    int nBmpId;
    int cBmpImages;
    // An output: SHCreateMenuBar stores the new menu bar's window here.
    HWND hwndMB;
    COLORREF clrBk;
};
// The structure's size on the 32-bit device; accepted as well as sizeof(SHMENUBARINFO).
constexpr DWORD SHMENUBARINFO_DEVICE_SIZE = 36;

struct SHINITDLGINFO {
    // Says which of the other fields count; SHIDIM_FLAGS makes dwFlags valid.
    DWORD dwMask;
    HWND hDlg;
    DWORD dwFlags;
};

// ---------------------------------------------------------------- helpers

constexpr WORD LOWORD(ULONG_PTR v) { return static_cast<WORD>(v & 0xffff); }
// The mask drops everything above bit 31 of a 64-bit value. The result is unsigned, so a packed
// coordinate of -1 reads as 65535 unless it is cast to short.
constexpr WORD HIWORD(ULONG_PTR v) { return static_cast<WORD>((v >> 16) & 0xffff); }
// Widened before the shift, because a WORD would become a signed int and a high half of 0x8000 or
// more would not fit. MAKELONG(0x5678, 0x1234) is 0x12345678.
constexpr DWORD MAKELONG(WORD low, WORD high) { return DWORD(low) | (DWORD(high) << 16); }
// Passes through an unsigned DWORD, so on a 64-bit host the upper half is zero: two words of
// 0xFFFF give 0xFFFFFFFF, not -1.
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return LPARAM(MAKELONG(low, high)); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return WPARAM(MAKELONG(low, high)); }
// Red is in the lowest byte, the opposite order to the surface's pixels, so a COLORREF must be
// converted before it is drawn. RGB(255, 128, 0) is 0x000080FF. Values beyond a byte wrap: 256
// counts as 0.
constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xff) | (COLORREF(g & 0xff) << 8) | (COLORREF(b & 0xff) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xff); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xff); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xff); }
// The pointer's value is the id itself, cut to 16 bits, and must never be read through. 0x10005
// becomes 5.
inline LPWSTR MAKEINTRESOURCEW(ULONG_PTR id)
{
    return reinterpret_cast<LPWSTR>(ULONG_PTR(WORD(id)));
}
// True when only the low 16 bits are used, so a null pointer counts as an id too. Test this before
// treating a name as text.
inline bool IS_INTRESOURCE(LPCWSTR p) { return (reinterpret_cast<ULONG_PTR>(p) >> 16) == 0; }

// ---------------------------------------------------------------- messages

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
// The new client width is in the low word of lParam and the height in the high word.
constexpr UINT WM_SIZE = 0x0005;
// The low word of wParam holds WA_INACTIVE or WA_ACTIVE.
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
// Ends a message loop: GetMessageW returns FALSE on it, so it is not dispatched to a window.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SETTINGCHANGE = 0x001A;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wParam is the id and the high word the notification code; lParam is the
// control's handle, or 0 from a menu.
constexpr UINT WM_COMMAND = 0x0111;
// lParam packs the client position, x in the low word and y in the high word.
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_HOTKEY = 0x0312;
// The start of the range for a window class's own messages.
constexpr UINT WM_USER = 0x0400;

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM SIZE_RESTORED = 0;

// Button, list box and edit messages and notifications.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
// Also the high word of a menu command, so only lParam tells a button's click from a menu choice
// with the same id.
constexpr WORD BN_CLICKED = 0;

constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_RESETCONTENT = 0x0184;
// An index of -1 clears the selection. Setting it by message does not send LBN_SELCHANGE.
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
// Does not count the terminating null, so a buffer for LB_GETTEXT needs one more character.
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
// Must be checked before a result is used as an index, for instance when LB_GETCURSEL finds
// nothing selected.
constexpr LRESULT LB_ERR = -1;
// Sent only by a list box that has the LBS_NOTIFY style.
constexpr WORD LBN_SELCHANGE = 1;

// Shell menu bar messages.
constexpr UINT SHCMBM_GETSUBMENU = 0x0591;
// wParam is the key; lParam packs a mask of SHMBOF bits in the low word and their values in the
// high word.
constexpr UINT SHCMBM_OVERRIDEKEY = 0x0593;
constexpr WORD SHMBOF_NODEFAULT = 0x0001;
constexpr WORD SHMBOF_NOTIFY = 0x0002;
constexpr WORD MOD_KEYUP = 0x1000;

// ---------------------------------------------------------------- keys

constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
// VK_TBACK has the same value, so a switch cannot have a case for each.
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_TBACK = VK_ESCAPE; // the device's Back key
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;

// ---------------------------------------------------------------- styles and ids

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;

constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_BORDER = 0x00800000;
// Two bits, one of them WS_BORDER. Compare the masked value with WS_CAPTION itself, since a window
// with only a border also gives a non-zero result.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
// The smallest int, far from any real position, so it can stand for "choose for me".
constexpr int CW_USEDEFAULT = int(0x80000000u);

constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
// The button types are numbers, not flags: BS_AUTOCHECKBOX, 3, contains the bit of BS_CHECKBOX, 2.
// Mask the style with this and compare for equality.
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
// Also a number: 3 contains the bit of SS_CENTER, so testing single bits confuses the two.
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;
#define UPDOWN_CLASS L"msctls_updown32"

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Menus and the shell's menu-bar resources.
constexpr UINT MF_BYCOMMAND = 0x0000;
// Zero, so it cannot be tested for; an item is enabled when neither MF_GRAYED nor MF_DISABLED is
// set.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr int I_IMAGENONE = -2;
constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTYLE_BUTTON = 0x00;
constexpr BYTE TBSTYLE_DROPDOWN = 0x08;
constexpr BYTE TBSTYLE_AUTOSIZE = 0x10;

constexpr DWORD SHIDIM_FLAGS = 0x0001;
constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;

// Resource types.
inline LPWSTR RT_DIALOG_TYPE() { return MAKEINTRESOURCEW(5); }
// A macro over a function, because the cast from number to pointer cannot be a constant
// expression. The full qualification lets it be used from any namespace.
#define RT_DIALOG (::stonewit::RT_DIALOG_TYPE())

// ---------------------------------------------------------------- GDI constants

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
// Pens, brushes and the font share one numbering, since GetStockObject takes them all.
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;

// A font: only the height is honoured (the system's one face at that pixel size).
struct LOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // Room for 31 characters and the terminating null.
    WCHAR lfFaceName[32];
};

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

constexpr DWORD SRCCOPY = 0x00CC0020;

constexpr UINT DT_TOP = 0x0000;
// DT_LEFT and DT_TOP are both zero, the defaults when no other alignment bit is set.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
// Takes effect only together with DT_SINGLELINE, as does DT_BOTTOM.
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
// DrawTextW then draws nothing and writes the measured size into the rectangle.
constexpr UINT DT_CALCRECT = 0x0400;

// ---------------------------------------------------------------- kernel constants

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
// Has the value of INFINITE, but this one is a result and the other a time to wait.
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD EVENT_PULSE = 1;
constexpr DWORD EVENT_RESET = 2;
constexpr DWORD EVENT_SET = 3;

// Registry.
inline HKEY predefined_key(ULONG_PTR v) { return reinterpret_cast<HKEY>(v); }
// The value is a marker, not an address, and stays below 4 GB on a 64-bit host because it is
// unsigned.
#define HKEY_CLASSES_ROOT (::stonewit::predefined_key(0x80000000u))
#define HKEY_CURRENT_USER (::stonewit::predefined_key(0x80000001u))
#define HKEY_LOCAL_MACHINE (::stonewit::predefined_key(0x80000002u))
using REGSAM = DWORD;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
// Includes KEY_QUERY_VALUE, as KEY_WRITE includes KEY_SET_VALUE. The two share the bit 0x20000, so
// test for the single right, not for any overlap.
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;
constexpr DWORD REG_DWORD = 4;
// Registry functions return the error code itself, so zero is success, the reverse of the BOOL
// functions.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;

// ---------------------------------------------------------------- windows and messages

ATOM RegisterClassW(const WNDCLASSW *wc);
HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR title, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
BOOL UpdateWindow(HWND hwnd);
BOOL InvalidateRect(HWND hwnd, const RECT *rect, BOOL erase);
BOOL GetClientRect(HWND hwnd, RECT *rect);
HWND FindWindowW(LPCWSTR class_name, LPCWSTR title);
BOOL SetForegroundWindow(HWND hwnd);
HWND GetDlgItem(HWND dialog, int id);

BOOL GetMessageW(MSG *msg, HWND hwnd, UINT first, UINT last);
BOOL TranslateMessage(const MSG *msg);
LRESULT DispatchMessageW(const MSG *msg);
// Belongs before TranslateMessage and DispatchMessageW: a non-zero result means the key has become
// a command and must not be handled again.
int TranslateAcceleratorW(HWND hwnd, HACCEL table, MSG *msg);
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
// Returns only when the window procedure has handled the message, with its result.
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
// Only queues the message and returns at once, so pointers in its parameters must stay valid until
// it is handled.
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);

// ---------------------------------------------------------------- resources

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int buffer_chars);
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);

// ---------------------------------------------------------------- dialogs and menus

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialog_template, HWND owner,
                                DLGPROC dialog_proc, LPARAM init_param);
BOOL EndDialog(HWND dialog, INT_PTR result);
DWORD EnableMenuItem(HMENU menu, UINT id, UINT flags);

BOOL SHCreateMenuBar(SHMENUBARINFO *info);
BOOL SHInitDialog(SHINITDLGINFO *info);
void SHSendBackToFocusWindow(UINT msg, WPARAM wparam, LPARAM lparam);

// ---------------------------------------------------------------- GDI

HDC BeginPaint(HWND hwnd, PAINTSTRUCT *paint);
// Every BeginPaint needs this call, with the same window and structure.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT *paint);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Returns the object that was selected before. Keep it and select it again before deleting the new
// one or the device context.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int which);
HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
HFONT CreateFontIndirectW(const LOGFONTW *description);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Polyline(HDC dc, const POINT *points, int count);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD rop);
// A count of -1 means the text ends at its null.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT *rect, UINT format);
int wsprintfW(LPWSTR buffer, LPCWSTR format, ...);
int wvsprintfW(LPWSTR buffer, LPCWSTR format, va_list args);

// ---------------------------------------------------------------- threads, events, time

HANDLE CreateThread(LPVOID security, DWORD stack_size, LPTHREAD_START_ROUTINE start, LPVOID param,
                    DWORD flags, LPDWORD thread_id);
// With manual_reset the event stays set until ResetEvent; otherwise a successful wait resets it
// and lets one waiter through.
HANDLE CreateEventW(LPVOID security, BOOL manual_reset, BOOL initial_state, LPCWSTR name);
BOOL EventModify(HANDLE event, DWORD function);
inline BOOL SetEvent(HANDLE event) { return EventModify(event, EVENT_SET); }
inline BOOL ResetEvent(HANDLE event) { return EventModify(event, EVENT_RESET); }
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
DWORD Random();
// Milliseconds in 32 bits, wrapping after about 49.7 days. Subtract ticks as unsigned values to
// stay right across the wrap: 5 - 0xFFFFFFFB is 10.
DWORD GetTickCount();

// ---------------------------------------------------------------- registry

LONG RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD options, REGSAM access, PHKEY result);
LONG RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD reserved, LPWSTR class_name, DWORD options,
                     REGSAM access, LPVOID security, PHKEY result, LPDWORD disposition);
// data_size goes in as the buffer's size in bytes and comes out as the value's size; too small a
// buffer gives ERROR_MORE_DATA.
LONG RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD data_size);
LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE *data,
                    DWORD data_size);
LONG RegCloseKey(HKEY key);

} // namespace stonewit
