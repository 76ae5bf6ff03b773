// Popup menus, drawn by the page, modal while they are open: the call waits
// (Asyncify) until the page says which entry was chosen, if any.

#include <memory>
#include <optional>
#include <string>

#include "platform/rules/DialogInit.h"
#include "platform/vocabulary/WinTypes.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"
#ifdef ORVELIN_WEB_TEST_HOOKS
#include "platform/web/WebTestHooks.h"
#endif

namespace afx::backend {

namespace {

// One entry a record: its identifier, a unit separator, its text and, for a
// greyed entry, another unit separator (0 and no text for a separator);
// records end with a record separator.
std::string MenuRecords(std::span<const MenuEntry> entries) {
    std::string records;
    for (const MenuEntry& entry : entries) {
        records += std::to_string(entry.separator ? 0 : entry.id);
        records += '\x1f';
        if (!entry.separator) {
            records += entry.text;
            if (entry.grayed) {
                records += '\x1f';
            }
        }
        records += '\x1e';
    }
    return records;
}

}  // namespace

std::uint32_t ShowPopupMenu([[maybe_unused]] Window* owner, std::span<const MenuEntry> entries,
                            Point point) {
#ifdef ORVELIN_WEB_TEST_HOOKS
    if (const auto& answer = web::CurrentTestHooks().popupMenu) {
        if (const std::optional<std::uint32_t> chosen = answer(owner, entries)) {
            return *chosen;
        }
    }
#endif
    return web::ShowMenu(MenuRecords(entries), point);
}

}  // namespace afx::backend
