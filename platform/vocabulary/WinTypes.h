#pragma once

// The basic types and constants of the classic Windows API that the program
// and this platform layer speak, with their public values. Text is narrow
// (char) and UTF-8 throughout.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCTSTR = const char*;
using LPTSTR = char*;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

// Handles are opaque to the program, which only passes them back. A window,
// icon (or cursor) and device context point at what the backend keeps for
// them, declared in platform/Backend.h and defined in the backend alone; a
// menu points at its entries, defined by the core (platform/core/Menu.h);
// an instance points at a module's resources (ResourceData.h).
namespace afx {
struct MenuData;
namespace backend {
struct Window;
struct Icon;
struct PaintContext;
}  // namespace backend
}  // namespace afx
struct ResourceModule;
using HWND = afx::backend::Window*;
using HICON = afx::backend::Icon*;
using HCURSOR = afx::backend::Icon*;  // as in Win32, a cursor is an icon with a hot spot
using HMENU = afx::MenuData*;
using HDC = afx::backend::PaintContext*;
using HINSTANCE = const ResourceModule*;  // a module is its resources here

struct RECT {
    long left;
    long top;
    long right;
    long bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

constexpr WORD LOWORD(UINT_PTR value) {
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(UINT_PTR value) {
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}

// Window messages.
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;

// Notification codes and system commands.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_CLOSE = 0xF060;

// Dialog box command identifiers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;

// Window styles.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000;

// Dialog styles.
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;

// Control styles.
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD ES_LEFT = 0x0;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_ICON = 0x3;
inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_NOPREFIX = 0x80;

// Predefined window classes of dialog template items.
inline constexpr WORD kButtonClass = 0x0080;
inline constexpr WORD kEditClass = 0x0081;
inline constexpr WORD kStaticClass = 0x0082;

// Message boxes.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;

// Menus.
inline constexpr UINT MF_STRING = 0x0;
inline constexpr UINT MF_GRAYED = 0x1;
inline constexpr UINT MF_SEPARATOR = 0x800;

// System metrics.
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

// Show states.
inline constexpr int SW_SHOWDEFAULT = 10;

// Version records.
inline constexpr DWORD VS_FF_DEBUG = 0x1;
inline constexpr DWORD VOS__WINDOWS32 = 0x4;
inline constexpr DWORD VFT_APP = 0x1;
inline constexpr DWORD VFT2_UNKNOWN = 0x0;
inline constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x3F;

// Languages of resources.
inline constexpr WORD LANG_CHINESE = 0x04;
inline constexpr WORD SUBLANG_CHINESE_SIMPLIFIED = 0x02;
constexpr WORD MAKELANGID(WORD primary, WORD sub) {
    return static_cast<WORD>((sub << 10) | primary);
}

// Fonts.
inline constexpr WORD FW_DONTCARE = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;

// The class library's own command identifiers.
inline constexpr UINT ID_HELP = 0xE146;
