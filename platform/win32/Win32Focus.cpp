#include "platform/win32/Win32Window.h"

namespace afx::backend {

Window* ControlHolding(Window* dialog, HWND focus) {
    if (dialog == nullptr || dialog->handle == nullptr || focus == nullptr) {
        return nullptr;
    }
    for (const auto& control : dialog->controls) {
        if (control->handle != nullptr &&
            (control->handle == focus || IsChild(control->handle, focus))) {
            return control.get();
        }
    }
    return nullptr;
}

// Through the dialog manager, as the Tab key moves the focus: the default
// push button follows a focused push button, and an edit box's text is
// selected.
void FocusControl(Window* control) {
    if (control == nullptr || control->dialog == nullptr || control->handle == nullptr ||
        control->dialog->handle == nullptr) {
        return;
    }
    HWND dialog = control->dialog->handle;
    if (GetActiveWindow() != dialog && IsWindowVisible(dialog)) {
        SetActiveWindow(dialog);
    }
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->handle), TRUE);
}

void ActivateWindow(Window* dialog) {
    if (dialog != nullptr && dialog->dialog == nullptr && dialog->handle != nullptr &&
        IsWindowVisible(dialog->handle)) {
        SetActiveWindow(dialog->handle);
    }
}

Window* FocusedControl(Window* dialog) {
    if (dialog == nullptr || dialog->dialog != nullptr) {
        return nullptr;
    }
    return ControlHolding(dialog, GetFocus());
}

}  // namespace afx::backend
