// Popup menus: recorded, and answered by the user.

#include "platform/Backend.h"
#include "platform/null/NullModalOver.h"
#include "platform/null/NullState.h"

namespace afx::backend {

using null::detail::Fail;
using null::detail::OwnerDialog;
using null::detail::TheState;

std::uint32_t ShowPopupMenu(Window* owner, std::span<const MenuEntry> entries, Point point) {
    null::detail::State& state = TheState();
    null::ShownPopup shown;
    shown.owner = OwnerDialog(owner, "ShowPopupMenu");
    shown.ownerCaption = shown.owner ? shown.owner->text : std::string();
    shown.point = point;
    // The texts are copied into strings, so the record does not depend on the caller's entries
    // after the call.
    for (const MenuEntry& entry : entries) {
        shown.entries.push_back({entry.id, std::string(entry.text), entry.separator, entry.grayed});
    }
    // An index, not a reference: the user may open another popup while answering this one, and the
    // growing vector may then move its elements.
    const std::size_t index = state.popups.size();
    state.popups.push_back(shown);
    null::detail::ModalOver over(shown.owner);
    if (!state.user.popupMenu) {
        Fail("a popup menu waits with no user to answer it");
        return 0;
    }
    const std::uint32_t chosen = state.user.popupMenu(shown);
    if (chosen == 0) {
        return 0;
    }
    // The answer must name an entry that can be picked. With 5 grayed and 7 plain, 7 is stored and
    // returned, while 5 is reported and gives 0, as an unknown id does.
    for (const null::ShownPopup::Entry& entry : shown.entries) {
        if (!entry.separator && !entry.grayed && entry.id == chosen) {
            state.popups[index].chosen = chosen;
            return chosen;
        }
    }
    Fail("the popup menu has no entry " + std::to_string(chosen) + " that can be chosen");
    return 0;
}

}  // namespace afx::backend
