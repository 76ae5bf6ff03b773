// The system commands that the window system carries out: the move, by the
// keyboard, as a system menu's move is.

#include <QGuiApplication>
#include <QWidget>

#include "platform/qt/QtKeyboardMove.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/QtX11.h"
#include "platform/vocabulary/WinTypes.h"

namespace afx::backend {

namespace {

// A Wayland client cannot move its window: the compositor moves it, and only
// while a pointer button or a touch that began on the window is held.
bool PlatformMovesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

bool CanMoveWindow(Window* window) {
    return window != nullptr && window->parent == nullptr && window->widget != nullptr &&
           PlatformMovesWindows();
}

// The window manager's keyboard move where one runs that has it, else the
// backend's own: a move started by the keyboard (Qt's system move follows
// the pointer, and ends only at its button).
void DefaultSystemCommand(Window* window, std::uint32_t command, std::intptr_t) {
    if (!CanMoveWindow(window) || (command & 0xFFF0) != SC_MOVE) {
        return;
    }
    QWidget& widget = *window->widget;
    if (!StartX11KeyboardMove(widget)) {
        StartOwnKeyboardMove(widget);
    }
}

// The system menu here is the platform's popup (ShowPopupMenu): there is no
// menu of the window system's to add the entries to.
void SetSystemMenuEntries(Window*, std::span<const MenuEntry>) {}

}  // namespace afx::backend
