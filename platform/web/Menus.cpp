// Popup menus and message boxes, drawn by the page, modal while they are
// open: the call waits (Asyncify) until the page says how they closed.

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

void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText) {
    Window* ownerFocus = FocusedControl(owner);
    web::ShowMessageBox(owner ? owner->handle : 0, text, caption, static_cast<int>(icon), okText);
    if (ownerFocus != nullptr && web::WindowOfHandle(ownerFocus->handle) == ownerFocus) {
        FocusControl(ownerFocus);
    }
}

}  // namespace afx::backend
