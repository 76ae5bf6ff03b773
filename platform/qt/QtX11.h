#pragma once

// What the backend asks of X itself, on the xcb platform only: whether a
// window manager runs and what it supports, and its keyboard move.

class QWidget;

namespace afx::backend {

// A window manager that follows the window managers' common conventions runs
// (it announces itself on the root window: _NET_SUPPORTING_WM_CHECK). False
// off the xcb platform. Asked each time: a window manager may start or stop
// meanwhile.
bool X11WindowManagerRuns();

// Asks the window manager to move the window by the keyboard (its arrow
// keys, until Enter or Escape: _NET_WM_MOVERESIZE_MOVE_KEYBOARD); false,
// having asked nothing, where no window manager runs that supports it.
bool StartX11KeyboardMove(QWidget& window);

}  // namespace afx::backend
