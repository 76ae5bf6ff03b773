// The window system's own system menu and commands: the program's entries
// of the menu are kept, and each command left to the window system is
// recorded.

#include "platform/Backend.h"
#include "platform/null/NullState.h"

namespace afx::backend {

using null::detail::ExistingDialog;
using null::detail::TheState;

void DefaultSystemCommand(Window* window, std::uint32_t command, std::intptr_t detail) {
    window = ExistingDialog(window, "DefaultSystemCommand");
    if (window != nullptr) {
        TheState().systemCommands.push_back({window, command, detail});
    }
}

bool CanMoveWindow(Window* window) {
    window = ExistingDialog(window, "CanMoveWindow");
    return window != nullptr && TheState().windowsMove;
}

void SetSystemMenuEntries(Window* window, std::span<const MenuEntry> programEntries) {
    window = ExistingDialog(window, "SetSystemMenuEntries");
    if (window == nullptr) {
        return;
    }
    window->systemMenuEntries.clear();
    for (const MenuEntry& entry : programEntries) {
        window->systemMenuEntries.push_back({entry.id, std::string(entry.text), entry.separator});
    }
}

}  // namespace afx::backend
