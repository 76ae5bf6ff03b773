#pragma once

// A control's window procedure wrapped by one of the backend's own, until
// the control is destroyed. Several wrappers coexist on one control
// (Win32AccessibleName.cpp, Win32EditBox.cpp): each passes on what it does
// not take, and each puts back the procedure it replaced when the control
// is destroyed, the outermost first.

#include <windows.h>

namespace afx::backend {

// Puts WRAPPER in front of the control's procedure, once: true when it is
// there (now or already), false when the control could not be wrapped.
bool WrapProcedure(HWND control, WNDPROC wrapper);

// For WRAPPER itself: the message passed on to the procedure it replaced,
// WRAPPER taken off first when the message is WM_NCDESTROY.
LRESULT CallWrappedProcedure(WNDPROC wrapper, HWND control, UINT message, WPARAM wParam,
                             LPARAM lParam);

}  // namespace afx::backend
