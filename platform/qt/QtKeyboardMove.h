#pragma once

// The move of a window by the keyboard that a system menu's move starts,
// where no window manager moves windows by the keyboard (X with none, the
// offscreen platform): the arrow keys move the window, Enter keeps it where
// it is and Escape moves it back, and a mouse button ends the move as well,
// its press going on to where it was aimed. Until then the window's controls
// see no key.

class QWidget;

namespace afx::backend {

void StartOwnKeyboardMove(QWidget& window);

}  // namespace afx::backend
