// Controls and windows: which one takes the keys.

#include "platform/qt/Window.h"

namespace afx::backend {

// Without a window manager nothing else activates an owner after a modal
// window over it has gone: the X server gives the focus to the root window.
void ActivateWindow(Window* dialog) {
    if (dialog != nullptr && dialog->parent == nullptr && dialog->widget != nullptr) {
        dialog->widget->activateWindow();
    }
}

}  // namespace afx::backend
