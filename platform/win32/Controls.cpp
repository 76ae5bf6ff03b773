#include <utility>

#include "platform/win32/Window.h"

namespace afx::backend {

// The controls exist once WM_INITDIALOG comes, as children in template order
// (the dialog manager puts each new one at the bottom).
void AdoptControls(Window* dialog, const DialogTemplate& dialogTemplate) {
    std::size_t index = 0;
    for (HWND child = GetWindow(dialog->handle, GW_CHILD);
         child != nullptr && index < dialogTemplate.items.size();
         child = GetWindow(child, GW_HWNDNEXT), ++index) {
        const DialogItemTemplate& item = dialogTemplate.items[index];
        auto control = std::make_unique<Window>();
        control->handle = child;
        control->dialog = dialog;
        control->id = item.id;
        control->windowClass = item.windowClass;
        if (item.windowClass == kEditClassOrdinal) {
            // Wine's default limit cuts a pasted text at 30,000 characters,
            // and cuts it silently: a long paste would be read as another
            // number. The box holds whatever it is given.
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
        }
        dialog->controls.push_back(std::move(control));
    }
}

Window* ControlAt(Window* dialog, std::size_t index) {
    if (dialog == nullptr || dialog->dialog != nullptr || index >= dialog->controls.size()) {
        return nullptr;
    }
    return dialog->controls[index].get();
}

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
