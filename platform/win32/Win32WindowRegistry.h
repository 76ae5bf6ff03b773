#pragma once

// Who owns a dialog's Window, one owner at a time: the open dialogs own it by
// its handle from WM_INITDIALOG until the window is destroyed; FreeWindow
// lets it go with its window, and a window that the window system destroyed
// on its own passes to the gone dialogs, kept until the session ends because
// the platform may still hold the pointer until its run returns.

#include <memory>

#include "platform/win32/Win32Window.h"

namespace afx::backend {

// The open dialog of this handle, or null for any other window.
Window* DialogOfHandle(HWND handle);

// The dialog is open from now on, under its handle.
void KeepOpenDialog(std::unique_ptr<Window> dialog);

// The open dialog of this handle, taken out of the open dialogs; null when
// none is open under it.
std::unique_ptr<Window> TakeOpenDialog(HWND handle);

// The dialog's window was destroyed by the window system, not FreeWindow.
void KeepGoneDialog(std::unique_ptr<Window> dialog);

// Frees the dialog if it is one of the gone ones; false when it is not.
bool FreeGoneDialog(Window* dialog);

}  // namespace afx::backend
