// Popup menus and message boxes, drawn by the page, modal while they are
// open. A menu's call waits (Asyncify) until the page says how it closed; a
// message box is a window of one push button whose events are delivered, as
// a dialog's, until the platform ends its run.

#include <memory>
#include <optional>
#include <string>

#include "platform/classes/WinTypes.h"
#include "platform/shared/DialogInit.h"
#include "platform/web/Page.h"
#include "platform/web/TestHooks.h"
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

std::uint32_t ShowPopupMenu(Window* owner, std::span<const MenuEntry> entries, Point point) {
    if (const auto& answer = web::CurrentTestHooks().popupMenu) {
        if (const std::optional<std::uint32_t> chosen = answer(owner, entries)) {
            return *chosen;
        }
    }
    return web::ShowMenu(MenuRecords(entries), point);
}

void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText, std::intptr_t param) {
    if (owner != nullptr && owner->parent != nullptr) {
        owner = owner->parent;
    }
    Window box;
    box.owner = owner;
    box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    int okHandle = 0;
    box.handle = web::CreateMessageBoxElement(owner ? owner->handle : 0, text, caption,
                                              static_cast<int>(icon), okText, okHandle);
    auto ok = std::make_unique<Window>();
    ok->parent = &box;
    ok->id = IDOK;
    ok->windowClass = kButtonClass;
    ok->style = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    ok->handle = okHandle;
    Window* okWindow = ok.get();
    box.children.push_back(std::move(ok));
    web::RegisterWindow(&box);
    web::RegisterWindow(okWindow);

    DeliverInit(&box, param);
    RunModal(&box);

    web::ForgetWindow(okWindow);
    afx::WindowGone(okWindow);
    web::ForgetWindow(&box);
    afx::WindowGone(&box);
    web::RemoveDialogElement(box.handle);
}

}  // namespace afx::backend
