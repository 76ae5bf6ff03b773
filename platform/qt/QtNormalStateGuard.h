#pragma once

// A top-level window without a maximize box is never maximized nor made full
// screen: whoever asks (the title bar that Qt draws on Wayland offers a
// maximize button whatever the window's flags), the window goes back to its
// normal state and its own size.

class QWidget;

namespace afx::backend {

// Watches the window for as long as it lives.
void KeepNormalState(QWidget* window);

}  // namespace afx::backend
