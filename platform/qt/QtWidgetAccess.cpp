/*
 * Finds the widget of a window and the window of a widget, and asks a dialog's modal loop whether
 * it runs.
 */
#include "platform/qt/QtWidgetAccess.h"

#include <QEventLoop>

#include "platform/qt/QtWindow.h"

namespace afx::backend {

QWidget* WidgetOf(Window* window) {
    return window ? window->widget.data() : nullptr;
}

Window* WindowOf(const QWidget* widget) {
    const auto* dialog = widget ? dynamic_cast<const DialogWindow*>(widget->window()) : nullptr;
    if (dialog == nullptr) {
        return nullptr;
    }
    Window* window = dialog->BackendWindow();
    if (widget == dialog) {
        return window;
    }
    // Only the controls themselves match: a widget nested inside one, such as a part of a compound
    // control, gives null.
    for (const auto& control : window->children) {
        if (control->widget == widget) {
            return control.get();
        }
    }
    return nullptr;
}

bool ModalLoopRunning(Window* dialog) {
    return dialog != nullptr && dialog->modalLoop != nullptr && dialog->modalLoop->isRunning();
}

}  // namespace afx::backend
