#pragma once

// The context menu of an edit box: its entries in order, and when each is
// enabled. The backend shows the menu and carries out the commands with the
// box's own editing.

#include <span>

namespace afx {

enum class EditCommand { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

struct EditMenuEntry {
    bool separator;
    EditCommand command;  // not for a separator
    const char* text;     // null for a separator
};

// Undo, Redo; Cut, Copy, Paste, Delete; Select All.
std::span<const EditMenuEntry> EditMenuEntries();

// What the enabling of the entries depends on, taken when the menu opens.
struct EditBoxState {
    bool readOnly = false;
    bool canUndo = false;
    bool canRedo = false;
    bool hasText = false;
    bool hasSelection = false;
    bool allSelected = false;
    bool clipboardHasText = false;
};

bool IsEnabled(EditCommand command, const EditBoxState& state);

}  // namespace afx
