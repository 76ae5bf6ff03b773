/*
 * Keeps the menu as one constant table and judges each command from the passed state alone, so
 * nothing is remembered between calls.
 */
#include "platform/rules/EditMenu.h"

#include "platform/rules/PlatformTexts.h"

namespace afx {

namespace {

// Undo is only a filler here: check separator before using command or text.
constexpr EditMenuEntry kSeparator{true, EditCommand::Undo, nullptr};

constexpr EditMenuEntry kEntries[] = {
    {false, EditCommand::Undo, texts::kEditUndo},
    {false, EditCommand::Redo, texts::kEditRedo},
    kSeparator,
    {false, EditCommand::Cut, texts::kEditCut},
    {false, EditCommand::Copy, texts::kEditCopy},
    {false, EditCommand::Paste, texts::kEditPaste},
    {false, EditCommand::Delete, texts::kEditDelete},
    kSeparator,
    {false, EditCommand::SelectAll, texts::kEditSelectAll},
};

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const EditMenuEntry> EditMenuEntries() {
    return kEntries;
}

bool IsEnabled(EditCommand command, const EditBoxState& state) {
    switch (command) {
        case EditCommand::Undo:
            return !state.readOnly && state.canUndo;
        case EditCommand::Redo:
            return !state.readOnly && state.canRedo;
        case EditCommand::Cut:
        case EditCommand::Delete:
            return !state.readOnly && state.hasSelection;
        // Copy and Select All ignore readOnly because neither changes the text.
        case EditCommand::Copy:
            return state.hasSelection;
        case EditCommand::Paste:
            return !state.readOnly && state.clipboardHasText;
        case EditCommand::SelectAll:
            return state.hasText && !state.allSelected;
    }
    return false;
}

}  // namespace afx
