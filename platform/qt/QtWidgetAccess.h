#pragma once

// For tests and tools on the Qt backend only (platform_qt_test_access, which
// the program never links): the widget behind a window and the window behind
// a widget, and whether a dialog's modal loop runs.

#include "platform/Backend.h"

class QWidget;

namespace afx::backend {

// The widget of a dialog or control, or null.
QWidget* WidgetOf(Window* window);
// The dialog or control whose widget this is, or null.
Window* WindowOf(const QWidget* widget);
// The dialog's modal loop runs and has not been told to end.
bool ModalLoopRunning(Window* dialog);

}  // namespace afx::backend
