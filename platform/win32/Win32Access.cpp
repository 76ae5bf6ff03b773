/*
 * Plain look-ups into the backend's windows, which they leave unchanged.
 */
#include "platform/win32/Win32Access.h"

#include "platform/win32/Win32Window.h"

namespace afx::backend {

void* HandleOf(Window* window) {
    return window ? window->handle : nullptr;
}

Window* WindowOf(void* handle) {
    return WindowOfHandle(static_cast<HWND>(handle));
}

// False once an end is requested, even while modalRunning is still set.
bool ModalLoopRunning(Window* dialog) {
    return dialog != nullptr && dialog->modalRunning && !dialog->endRequested;
}

}  // namespace afx::backend
