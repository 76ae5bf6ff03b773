// Popup menus, drawn by the page, modal while they are open: the call waits
// (Asyncify) until the page says which entry was chosen, if any.

#include <string>

#include "platform/web/Page.h"
#include "platform/web/Window.h"

namespace afx::backend {

namespace {

// One entry a record: its identifier, a unit separator and its text (0 and
// no text for a separator); records end with a record separator.
std::string MenuRecords(std::span<const MenuEntry> entries) {
    std::string records;
    for (const MenuEntry& entry : entries) {
        records += std::to_string(entry.separator ? 0 : entry.id);
        records += '\x1f';
        if (!entry.separator) {
            records += entry.text;
        }
        records += '\x1e';
    }
    return records;
}

}  // namespace

std::uint32_t ShowPopupMenu(Window*, std::span<const MenuEntry> entries, Point point) {
    return web::ShowMenu(MenuRecords(entries), point);
}

}  // namespace afx::backend
