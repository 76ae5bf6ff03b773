#include <QWindow>

#include "platform/qt/QtWindow.h"
#include "platform/vocabulary/WinTypes.h"

namespace afx::backend {

void DefaultSystemCommand(Window* window, std::uint32_t command, std::intptr_t) {
    if (window == nullptr || window->widget == nullptr) {
        return;
    }
    if ((command & 0xFFF0) == SC_MOVE && window->widget->windowHandle() != nullptr) {
        window->widget->windowHandle()->startSystemMove();
    }
}

// The system menu here is the platform's popup (ShowPopupMenu): there is no
// menu of the window system's to add the entries to.
void SetSystemMenuEntries(Window*, std::span<const MenuEntry>) {}

}  // namespace afx::backend
