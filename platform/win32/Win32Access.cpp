#include "platform/win32/Win32Access.h"

#include "platform/win32/Window.h"

namespace afx::backend {

namespace {

PaintedIcon& Painted() {
    static PaintedIcon painted;
    return painted;
}

}  // namespace

void NotePaintedIcon(int x, int y) {
    Painted() = {true, x, y};
}

void* HandleOf(Window* window) {
    return window ? window->handle : nullptr;
}

Window* WindowOf(void* handle) {
    return WindowOfHandle(static_cast<HWND>(handle));
}

bool ModalLoopRunning(Window* dialog) {
    return dialog != nullptr && dialog->modalRunning && !dialog->endRequested;
}

PaintedIcon LastPaintedIcon() {
    return Painted();
}

void ForgetPaintedIcon() {
    Painted() = {};
}

}  // namespace afx::backend
