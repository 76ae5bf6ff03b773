/*
 * Appends entries to a menu's list and, for a window's system menu, publishes them.
 */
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
    // Must follow the push, so that the new entry is published too.
    if (m_hMenu->systemMenuOf != nullptr) {
        afx::PublishProgramEntries(*m_hMenu);
    }
    return TRUE;
}
