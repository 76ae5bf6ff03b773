// Controls and windows: text, focus, selection, names and sizes, kept as
// state.

#include "platform/Backend.h"
#include "platform/null/NullState.h"

namespace afx::backend {

using null::detail::Existing;
using null::detail::ExistingDialog;
using null::detail::Fail;
using null::detail::TheState;

// Works on the windows kept as state. Each call first passes its window through Existing or
// ExistingDialog and goes on only with what comes back; on null it changes nothing or returns an
// empty value. The rest is reading and writing fields of the Window, and no event is delivered to
// the dialog for it. The active dialog in the shared state changes only in favour of a dialog that
// is shown.
std::string ReadText(Window* window) {
    window = Existing(window, "ReadText");
    return window == nullptr ? std::string() : window->text;
}

void WriteText(Window* window, std::string_view text) {
    window = Existing(window, "WriteText");
    if (window == nullptr) {
        return;
    }
    window->text = std::string(text);
    // An edit box shows its new text from the start, nothing selected.
    window->selection = {};
}

void FocusControl(Window* control) {
    control = Existing(control, "FocusControl");
    if (control == nullptr) {
        return;
    }
    if (!control->IsControl()) {
        Fail("FocusControl: a dialog where a control belongs");
        return;
    }
    // Kept even while the dialog is hidden: a focus set during Init is in place when RunModal
    // later shows the dialog and makes it active.
    control->dialog->focus = control;
    if (control->dialog->shown) {
        TheState().active = control->dialog;
    }
}

void ActivateWindow(Window* dialog) {
    dialog = ExistingDialog(dialog, "ActivateWindow");
    if (dialog != nullptr && dialog->shown) {
        TheState().active = dialog;
    }
}

Window* FocusedControl(Window* dialog) {
    dialog = ExistingDialog(dialog, "FocusedControl");
    return dialog == nullptr ? nullptr : dialog->focus;
}

void SelectAllText(Window* edit) {
    edit = Existing(edit, "SelectAllText");
    if (edit != nullptr && edit->windowClass == kEditClass) {
        // Counted in bytes, not characters: a text of one "é" in UTF-8 gives a length of 2.
        edit->selection = {0, edit->text.size()};
    }
}

void SetAccessibleName(Window* control, std::string_view name, Window* label) {
    control = Existing(control, "SetAccessibleName");
    if (control == nullptr) {
        return;
    }
    control->accessibleName = std::string(name);
    control->label = Existing(label, "SetAccessibleName");
}

bool IsMinimized(Window* window) {
    window = ExistingDialog(window, "IsMinimized");
    return window != nullptr && window->minimized;
}

Size ClientSize(Window* window) {
    window = Existing(window, "ClientSize");
    return window == nullptr ? Size() : window->clientSize;
}

}  // namespace afx::backend
