#pragma once

// The keys a dialog claims for itself, turned into what they do: the
// classic dialog manager's rules, the same on every backend.

#include "platform/Backend.h"
#include "platform/vocabulary/Resources.h"

class CWnd;

namespace afx {

struct KeyAction {
    enum class Kind {
        None,           // the key does nothing in this dialog
        Command,        // WM_COMMAND with id and code
        SystemCommand,  // WM_SYSCOMMAND with id
        SystemMenu,     // the system menu as a popup
    };
    Kind kind = Kind::None;
    UINT id = 0;
    UINT code = 0;
    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// F1: the help command. Alt+F4: the close command, in a window with a system
// menu. Alt+Space: the system menu. Shift+F10 and the Menu key: the system
// menu, as a right click on the dialog opens it, but in an edit box, whose
// own menu they open. Enter: the focused push button, else the template's
// default push button, else IDOK. Escape: IDCANCEL. focusedId is the control
// that has the focus (0 for none).
KeyAction ActionOfKey(const DialogTemplate& dialogTemplate, backend::DialogKey key, int focusedId);

// Carries out a Key event of the backend on the dialog it was reported for.
void HandleDialogKey(CWnd& dialog, const DialogTemplate& dialogTemplate,
                     const backend::Event& event);

}  // namespace afx
