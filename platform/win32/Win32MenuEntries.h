#pragma once

// The entries of a menu as the window system holds them: the system menu and
// popup menus are made of the same entries.

#include <windows.h>

#include <span>

#include "platform/Backend.h"

namespace afx::backend {

// Appends the entries at the menu's end: a separator for an entry that is
// one or that has no identifier.
void AppendMenuEntries(HMENU menu, std::span<const MenuEntry> entries);

}  // namespace afx::backend
