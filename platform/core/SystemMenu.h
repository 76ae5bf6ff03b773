#pragma once

// A window's system menu: the platform's entries (move, close), those the
// program adds, and the popup that shows them where the window system does
// not show the menu itself.

#include "platform/Backend.h"
#include "platform/core/Menu.h"

class CWnd;

namespace afx {

// The platform's entries of the system menu of a fixed-size window without
// minimize or maximize box.
MenuData StandardSystemMenu(HWND window);

// Tells the backend the entries that the program has added, past the
// platform's own.
void PublishProgramEntries(const MenuData& menu);

// The entries in the backend's form; the texts stay the menu's.
std::vector<backend::MenuEntry> MenuEntries(const MenuData& menu, std::size_t first = 0);

// Shows the window's system menu as a popup at a point of the screen and
// sends the chosen entry to the window as a system command. Nothing for a
// window without a system menu. The move entry is greyed where nothing can
// move the window.
void ShowSystemMenu(CWnd& window, backend::Point point);

}  // namespace afx
