#include "platform/rules/EditBoxKeys.h"

namespace afx {

namespace {

struct KeyRule {
    EditKeyPress press;  // the key with exactly these modifiers
    EditKeyAction action;
};

constexpr KeyRule kRules[] = {
    {{EditKey::Z, false, true, false}, EditKeyAction::Undo},
    {{EditKey::Backspace, false, false, true}, EditKeyAction::Undo},
    {{EditKey::Y, false, true, false}, EditKeyAction::Redo},
    {{EditKey::F10, true, false, false}, EditKeyAction::ContextMenu},
    {{EditKey::Menu, false, false, false}, EditKeyAction::ContextMenu},
    {{EditKey::Menu, true, false, false}, EditKeyAction::ContextMenu},
};

}  // namespace

EditKeyAction ActionOfEditKey(const EditKeyPress& press) {
    if (press.key != EditKey::Other) {
        for (const KeyRule& rule : kRules) {
            if (rule.press == press) {
                return rule.action;
            }
        }
    }
    // With Alt held a key is the window's (a menu or mnemonic key) or
    // nothing: the box neither types it nor edits with it.
    return press.alt ? EditKeyAction::Nothing : EditKeyAction::Own;
}

}  // namespace afx
