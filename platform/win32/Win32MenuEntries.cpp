/*
 * Fills a native menu from portable entries, in their order; identifier 0 cannot be a choice,
 * because ShowPopupMenu returns 0 when nothing was chosen.
 */
#include "platform/win32/Win32MenuEntries.h"

#include "platform/win32/Win32Window.h"

namespace afx::backend {

void AppendMenuEntries(HMENU menu, std::span<const MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.separator || entry.id == 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(menu, MF_STRING | (entry.grayed ? MF_GRAYED : 0u), entry.id,
                        Wide(entry.text).c_str());
        }
    }
}

}  // namespace afx::backend
