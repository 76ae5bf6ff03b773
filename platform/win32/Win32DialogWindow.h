#pragma once

// The dialog procedure of our dialogs: the window system's messages to a
// dialog reported to the platform as the backend's events.

#include <cstdint>
#include <memory>

#include "platform/win32/Win32Window.h"

namespace afx::backend {

// What CreateDialogIndirectParamW hands to the dialog procedure with
// WM_INITDIALOG: the dialog's Window, which the open dialogs own from then on.
struct DialogCreation {
    std::unique_ptr<Window> window;
    const DialogTemplate* dialogTemplate = nullptr;
    std::intptr_t param = 0;
};

INT_PTR CALLBACK DialogProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace afx::backend
