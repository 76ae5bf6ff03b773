#include "platform/core/SystemMenu.h"

#include "platform/core/Wnd.h"
#include "platform/rules/PlatformTexts.h"

namespace afx {

MenuData StandardSystemMenu(HWND window) {
    MenuData menu;
    menu.items = {
        {MF_STRING, SC_MOVE, texts::kSystemMenuMove},
        {MF_STRING, SC_CLOSE, texts::kSystemMenuClose},
    };
    menu.systemMenuOf = window;
    // Two here, so PublishProgramEntries starts at index 2; an item inserted ahead of these would
    // shift that boundary.
    menu.platformEntries = menu.items.size();
    return menu;
}

std::vector<backend::MenuEntry> MenuEntries(const MenuData& menu, std::size_t first) {
    std::vector<backend::MenuEntry> entries;
    for (std::size_t i = first; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.flags & MF_SEPARATOR) {
            entries.push_back({0, {}, true});
        } else {
            entries.push_back({static_cast<std::uint32_t>(item.id), item.text, false,
                               (item.flags & MF_GRAYED) != 0});
        }
    }
    return entries;
}

void PublishProgramEntries(const MenuData& menu) {
    const std::vector<backend::MenuEntry> entries = MenuEntries(menu, menu.platformEntries);
    backend::SetSystemMenuEntries(menu.systemMenuOf, entries);
}

void ShowSystemMenu(CWnd& window, backend::Point point) {
    const CMenu* menu = window.GetSystemMenu(FALSE);
    if (menu == nullptr || menu->m_hMenu == nullptr) {
        return;
    }
    std::vector<backend::MenuEntry> entries = MenuEntries(*menu->m_hMenu);
    // Where nothing can move the window, its move is greyed.
    for (backend::MenuEntry& entry : entries) {
        if ((entry.id & 0xFFF0) == SC_MOVE && !backend::CanMoveWindow(window.m_hWnd)) {
            entry.grayed = true;
        }
    }
    const std::uint32_t chosen = backend::ShowPopupMenu(window.m_hWnd, entries, point);
    // A menu is a modal window over the window too: once it has gone, the
    // window takes the keys again (its focus never left it).
    backend::ActivateWindow(window.m_hWnd);
    if (chosen != 0) {
        window.SendMessage(WM_SYSCOMMAND, chosen);
    }
}

}  // namespace afx
