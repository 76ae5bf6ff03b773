// The window system's system menu and commands: a page has neither.

#include "platform/web/WebWindow.h"

namespace afx::backend {

// The page's window cannot be moved or sized by the program; the close
// command is carried out by the platform.
void DefaultSystemCommand(Window*, std::uint32_t, std::intptr_t) {}

// A dialog of the page stays where the page lays it out.
bool CanMoveWindow(Window*) {
    return false;
}

// The system menu is the platform's popup (ShowPopupMenu).
void SetSystemMenuEntries(Window*, std::span<const MenuEntry>) {}

}  // namespace afx::backend
