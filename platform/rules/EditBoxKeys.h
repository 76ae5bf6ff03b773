#pragma once

// The keys of an edit box that are the platform's rather than the toolkit's,
// as portable rules: the backend recognises the key and carries out what it
// does with the box's own editing.

namespace afx {

// The keys these rules name; every other key is Other.
enum class EditKey { Other, Z, Y, Backspace, F10, Menu };

struct EditKeyPress {
    EditKey key = EditKey::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    friend bool operator==(const EditKeyPress&, const EditKeyPress&) = default;
};

enum class EditKeyAction {
    Own,          // the box's own editing handles it
    Undo,         // Ctrl+Z, Alt+Backspace
    Redo,         // Ctrl+Y
    ContextMenu,  // Shift+F10, the Menu key
    Nothing,      // any other key with Alt: a menu or mnemonic key, never text
};

EditKeyAction ActionOfEditKey(const EditKeyPress& press);

}  // namespace afx
