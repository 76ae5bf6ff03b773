#include "platform/qt/QtWindow.h"

namespace afx::backend {

int FocusedControlId(Window* dialog) {
    const Window* control = FocusedControl(dialog);
    return control ? control->id : 0;
}

void FocusControl(Window* control) {
    if (control != nullptr && control->widget != nullptr) {
        control->widget->setFocus(Qt::OtherFocusReason);
    }
}

Window* FocusedControl(Window* dialog) {
    if (dialog == nullptr || dialog->widget == nullptr) {
        return nullptr;
    }
    const QWidget* focus = dialog->widget->focusWidget();
    for (const auto& control : dialog->children) {
        if (focus != nullptr && control->widget == focus) {
            return control.get();
        }
    }
    return nullptr;
}

// Without a window manager nothing else activates an owner after a modal
// window over it has gone: the X server gives the focus to the root window.
void ActivateWindow(Window* dialog) {
    if (dialog != nullptr && dialog->parent == nullptr && dialog->widget != nullptr) {
        dialog->widget->activateWindow();
    }
}

}  // namespace afx::backend
