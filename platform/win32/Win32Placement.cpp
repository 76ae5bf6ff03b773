// Where dialogs are: the window system opens each one where its template
// says (0, 0 here), and moves it where the platform asks.

#include "platform/win32/Win32Window.h"

namespace afx::backend {

namespace {

ScreenRect FromRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

bool WindowSystemPlacesWindows() {
    return false;
}

ScreenRect WindowFrame(Window* dialog) {
    RECT frame{};
    // No window, or a failed query, gives a default ScreenRect rather than an error.
    if (dialog == nullptr || dialog->handle == nullptr || !GetWindowRect(dialog->handle, &frame)) {
        return {};
    }
    return FromRect(frame);
}

ScreenRect WorkArea(Window* dialog) {
    // With a null handle the flag selects the primary monitor, so a null dialog still gets a work
    // area.
    HMONITOR monitor =
        MonitorFromWindow(dialog != nullptr ? dialog->handle : nullptr, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is set beforehand.
    info.cbSize = sizeof info;
    if (monitor != nullptr && GetMonitorInfoW(monitor, &info)) {
        return FromRect(info.rcWork);
    }
    // The fallback is the primary monitor's work area, and the rectangle stays zero if this query
    // fails too.
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return FromRect(area);
}

Window* OwnerOf(Window* dialog) {
    if (dialog == nullptr || dialog->handle == nullptr || dialog->dialog != nullptr) {
        return nullptr;
    }
    // Null as well when the dialog has no owner or its owner is not a window of ours.
    return WindowOfHandle(GetWindow(dialog->handle, GW_OWNER));
}

void MoveWindowTo(Window* dialog, Point topLeft) {
    if (dialog != nullptr && dialog->handle != nullptr && dialog->dialog == nullptr) {
        // The two zeros stand where the size goes and are ignored under SWP_NOSIZE; stacking order
        // and activation stay unchanged too.
        SetWindowPos(dialog->handle, nullptr, topLeft.x, topLeft.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace afx::backend
