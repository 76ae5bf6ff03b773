#include "platform/core/Menu.h"

#include "platform/core/SystemMenu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    if (m_hMenu == nullptr) {
        return FALSE;
    }
    if (nFlags & MF_SEPARATOR) {
        m_hMenu->items.push_back({MF_SEPARATOR, 0, {}});
    } else {
        m_hMenu->items.push_back({nFlags, nIDNewItem, lpszNewItem ? lpszNewItem : ""});
    }
    if (m_hMenu->systemMenuOf != nullptr) {
        afx::PublishProgramEntries(*m_hMenu);
    }
    return TRUE;
}

int CMenu::GetMenuItemCount() const {
    return m_hMenu ? static_cast<int>(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const {
    if (m_hMenu == nullptr || nPos < 0 || nPos >= GetMenuItemCount()) {
        return static_cast<UINT>(-1);
    }
    return static_cast<UINT>(m_hMenu->items[static_cast<std::size_t>(nPos)].id);
}

std::string CMenu::GetMenuString(int nPos) const {
    if (m_hMenu == nullptr || nPos < 0 || nPos >= GetMenuItemCount()) {
        return {};
    }
    return m_hMenu->items[static_cast<std::size_t>(nPos)].text;
}
