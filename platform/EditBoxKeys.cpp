#include "platform/EditBoxKeys.h"

namespace afx {

EditKeyAction ActionOfEditKey(const EditKeyPress& press) {
    const bool onlyControl = press.control && !press.alt && !press.shift;
    const bool onlyAlt = press.alt && !press.control && !press.shift;
    const bool onlyShift = press.shift && !press.control && !press.alt;
    const bool none = !press.shift && !press.control && !press.alt;
    switch (press.key) {
        case EditKey::Z:
            if (onlyControl) {
                return EditKeyAction::Undo;
            }
            break;
        case EditKey::Y:
            if (onlyControl) {
                return EditKeyAction::Redo;
            }
            break;
        case EditKey::Backspace:
            if (onlyAlt) {
                return EditKeyAction::Undo;
            }
            break;
        case EditKey::F10:
            if (onlyShift) {
                return EditKeyAction::ContextMenu;
            }
            break;
        case EditKey::Menu:
            if (none || onlyShift) {
                return EditKeyAction::ContextMenu;
            }
            break;
        case EditKey::Other:
            break;
    }
    // With Alt held a key is the window's (a menu or mnemonic key) or
    // nothing: the box neither types it nor edits with it.
    return press.alt ? EditKeyAction::Nothing : EditKeyAction::Own;
}

}  // namespace afx
