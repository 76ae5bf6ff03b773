#include <utility>

#include "platform/win32/Win32EditBox.h"
#include "platform/win32/Win32Window.h"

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
            // The system's default limit (30,000 characters under Wine) would
            // cut a paste silently, and a cut number could read as another.
            KeepEditBoxLimit(child);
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
