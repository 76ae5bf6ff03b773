/*
 * Looks inside a Window, null allowed; the widget also reads as null once Qt has destroyed it.
 */
#include "platform/qt/WidgetAccess.h"

#include <QEventLoop>

#include "platform/qt/Window.h"

namespace afx::backend {

QWidget* WidgetOf(Window* window) {
    return window ? window->widget.data() : nullptr;
}

bool ModalLoopRunning(Window* dialog) {
    return dialog != nullptr && dialog->modalLoop != nullptr && dialog->modalLoop->isRunning();
}

}  // namespace afx::backend
