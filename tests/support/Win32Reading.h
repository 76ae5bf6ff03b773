#pragma once

// What the Win32 tests read from the windows, as the window system gives
// it: texts in UTF-8, class names, the parts of a message box and of a menu.
// Shared by the Win32 window tests (tests/win32) and the behaviour tables'
// Win32 driver.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace win32test {

// A window's text; empty for none.
std::string TextOf(HWND window);
std::string ClassOf(HWND window);
// A top-level dialog of the program's, as opposed to the system's own
// windows (message boxes, menus) and to the dialog's controls.
bool IsProgramDialog(HWND window);
// A message box's text: its first static text that is not empty.
std::string MessageBoxText(HWND box);
// A point of the window's non-client area that answers this hit test code,
// or {-1, -1}.
POINT NonClientPoint(HWND window, LRESULT hitTest);
// A menu's entries, from the top.
struct MenuEntryRecord {
    UINT id = 0;
    bool separator = false;
    std::string text;
    bool grayed = false;
};
std::vector<MenuEntryRecord> MenuEntries(HMENU menu);

std::wstring Wide(std::string_view text);

}  // namespace win32test
