#pragma once

// Input for the Win32 tests, given as a user gives it: through the window
// system's input queue, so that it reaches whichever window has the focus
// or lies under the pointer, and never blocks inside a window of the test's
// own making. Shared by the Win32 window tests (tests/win32) and the
// behaviour tables' Win32 driver.

#include <windows.h>

#include <string>

namespace win32test {

void PressKey(WORD key);
// The key with the modifier held down around it.
void PressKeyWith(WORD modifier, WORD key);
void PressAltKey(WORD key);
void PressCtrlKey(WORD key);
void TypeText(const std::wstring& text);
// A click at a point of the screen, or in the middle of a window.
void ClickAt(POINT point);
void RightClickAt(POINT point);
void Click(HWND window);
// The clipboard holds this text, as a copy elsewhere leaves it.
void SetClipboardText(HWND owner, const std::wstring& text);

}  // namespace win32test
