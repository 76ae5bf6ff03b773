#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"

// A menu's entries, as the program and the platform build them; the backend
// shows them.
struct MenuItem {
    UINT flags;  // MF_STRING or MF_SEPARATOR
    UINT_PTR id;
    std::string text;  // '&' marks the mnemonic; a tab separates the shortcut's text
};

struct HMENU__ {
    std::vector<MenuItem> items;
};

class CMenu {
public:
    HMENU m_hMenu = nullptr;

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    int GetMenuItemCount() const;
    // The entry's identifier (0 for a separator), or -1 past the end.
    UINT GetMenuItemID(int nPos) const;
    std::string GetMenuString(int nPos) const;
};
