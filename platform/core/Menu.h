#pragma once

#include <string>
#include <vector>

#include "platform/vocabulary/WinTypes.h"

// A menu's entries, as the program and the platform build them; the backend
// shows them.
struct MenuItem {
    UINT flags;  // MF_STRING (with MF_GRAYED, or not) or MF_SEPARATOR
    UINT_PTR id;
    std::string text;  // '&' marks the mnemonic; a tab separates the shortcut's text
};

namespace afx {

// What an HMENU points at.
struct MenuData {
    std::vector<MenuItem> items;
    // A window's system menu: the window, and how many of the first entries
    // are the platform's own. The backend is told of the entries past them.
    HWND systemMenuOf = nullptr;
    std::size_t platformEntries = 0;
};

}  // namespace afx

class CMenu {
public:
    HMENU m_hMenu = nullptr;

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
};
