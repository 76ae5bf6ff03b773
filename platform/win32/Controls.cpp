#include "platform/win32/Window.h"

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

std::string ReadText(Window* window) {
    return window ? WindowText(window->handle) : std::string();
}

void WriteText(Window* window, std::string_view text) {
    if (window == nullptr || window->handle == nullptr) {
        return;
    }
    SetWindowTextW(window->handle, Wide(text).c_str());
    if (window->windowClass == kEditClassOrdinal) {
        // The box shows the text from its start.
        SendMessageW(window->handle, EM_SETSEL, 0, 0);
        SendMessageW(window->handle, EM_SCROLLCARET, 0, 0);
    }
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

void SelectAllText(Window* edit) {
    if (edit != nullptr && edit->handle != nullptr && edit->windowClass == kEditClassOrdinal) {
        SendMessageW(edit->handle, EM_SETSEL, 0, -1);
    }
}

bool IsMinimized(Window* window) {
    return window != nullptr && window->handle != nullptr && IsIconic(window->handle) != FALSE;
}

Size ClientSize(Window* window) {
    RECT client{};
    if (window == nullptr || window->handle == nullptr || !GetClientRect(window->handle, &client)) {
        return {};
    }
    return {client.right - client.left, client.bottom - client.top};
}

}  // namespace afx::backend
