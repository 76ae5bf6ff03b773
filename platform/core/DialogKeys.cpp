/*
 * Turns a key reported by the backend into a message or a popup menu for the dialog. ActionOfKey
 * decides from the template, the key and the focused control's id alone and has no side effects;
 * HandleDialogKey then sends or shows what it chose.
 */
#include "platform/core/DialogKeys.h"

#include <algorithm>

#include "platform/core/SystemMenu.h"
#include "platform/core/Wnd.h"
#include "platform/rules/PushButton.h"

namespace afx {

namespace {

// A focused control that is not a push button, such as an edit box, fails the first search and
// leaves Enter to the default button.
int EnterButton(const DialogTemplate& dialogTemplate, int focusedId) {
    if (focusedId != 0) {
        for (const DialogItemTemplate& item : dialogTemplate.items) {
            if (item.id == focusedId && IsPushButton(item.windowClass, item.style)) {
                return item.id;
            }
        }
    }
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        // The button type is a number in the low bits, not a flag: BS_AUTOCHECKBOX is 3 and
        // contains the bit of BS_DEFPUSHBUTTON, 1, so a plain bit test would take a check box for
        // the default.
        if (item.windowClass == kButtonClass && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            return item.id;
        }
    }
    return IDOK;
}

bool IsEditBox(const DialogTemplate& dialogTemplate, int id) {
    const auto& items = dialogTemplate.items;
    // Id 0 means no focus, so it must not match an item whose own id is 0.
    return id != 0 && std::any_of(items.begin(), items.end(), [id](const DialogItemTemplate& item) {
               return item.id == id && item.windowClass == kEditClass;
           });
}

}  // namespace

KeyAction ActionOfKey(const DialogTemplate& dialogTemplate, backend::DialogKey key, int focusedId) {
    using Kind = KeyAction::Kind;
    switch (key) {
        case backend::DialogKey::Help:
            return {Kind::Command, ID_HELP, 0};
        case backend::DialogKey::SystemMenu:
            return {Kind::SystemMenu, 0, 0};
        case backend::DialogKey::ContextMenu:
            if (IsEditBox(dialogTemplate, focusedId)) {
                return {};  // the box's own menu, which the box opens
            }
            return {Kind::SystemMenu, 0, 0};
        case backend::DialogKey::Close:
            if (dialogTemplate.style & WS_SYSMENU) {
                return {Kind::SystemCommand, SC_CLOSE, 0};
            }
            return {};
        case backend::DialogKey::Enter:
            return {Kind::Command, static_cast<UINT>(EnterButton(dialogTemplate, focusedId)),
                    BN_CLICKED};
        case backend::DialogKey::Escape:
            // Sent even when the template has no button with this id.
            return {Kind::Command, IDCANCEL, BN_CLICKED};
    }
    return {};
}

void HandleDialogKey(CWnd& dialog, const DialogTemplate& dialogTemplate,
                     const backend::Event& event) {
    const KeyAction action = ActionOfKey(dialogTemplate, event.key, event.controlId);
    switch (action.kind) {
        case KeyAction::Kind::Command:
            // The identifier goes in the low word and the code in the high word, each cut to 16
            // bits.
            dialog.SendMessage(
                WM_COMMAND,
                MAKEWPARAM(static_cast<WORD>(action.id), static_cast<WORD>(action.code)), 0);
            break;
        case KeyAction::Kind::SystemCommand:
            dialog.SendMessage(WM_SYSCOMMAND, action.id);
            break;
        case KeyAction::Kind::SystemMenu:
            ShowSystemMenu(dialog, event.point);
            break;
        case KeyAction::Kind::None:
            break;
    }
}

}  // namespace afx
