#pragma once

// For tests and tools on the Win32 backend only: the window system's handle
// behind a window and back, whether a dialog's modal loop runs, and where the
// last icon was drawn. Handles are passed as void* so that a file can include
// this without <windows.h>, whose names clash with the platform's own.

#include "platform/Backend.h"

namespace afx::backend {

void* HandleOf(Window* window);
// The dialog or control of ours behind a handle, or null.
Window* WindowOf(void* handle);
bool ModalLoopRunning(Window* dialog);

struct PaintedIcon {
    bool drawn = false;
    int x = 0;
    int y = 0;
};
// The position that PaintIcon was last asked to draw at, into a painting or
// nowhere; forgotten by ForgetPaintedIcon.
PaintedIcon LastPaintedIcon();
void ForgetPaintedIcon();

}  // namespace afx::backend
