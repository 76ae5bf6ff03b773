// The window system's own system menu, with the program's entries added at
// its end, and the system commands left to the window system.

#include "platform/win32/Win32MenuEntries.h"
#include "platform/win32/Win32Window.h"

namespace afx::backend {

void SetSystemMenuEntries(Window* window, std::span<const MenuEntry> programEntries) {
    if (window == nullptr || window->dialog != nullptr || window->handle == nullptr) {
        return;
    }
    // From the window system's own menu each time, so that entries given
    // again are not added twice.
    GetSystemMenu(window->handle, TRUE);
    if (HMENU menu = GetSystemMenu(window->handle, FALSE)) {
        AppendMenuEntries(menu, programEntries);
    }
}

void DefaultSystemCommand(Window* window, std::uint32_t command, std::intptr_t detail) {
    if (window == nullptr || window->handle == nullptr) {
        return;
    }
    // Not the dialog manager's procedure: it would report the command to
    // the platform again.
    DefWindowProcW(window->handle, WM_SYSCOMMAND, command, detail);
}

// The window system's own move, from its own system menu too.
bool CanMoveWindow(Window* dialog) {
    return dialog != nullptr && dialog->handle != nullptr;
}

}  // namespace afx::backend
