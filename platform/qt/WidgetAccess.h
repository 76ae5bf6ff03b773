#pragma once

// For tests and tools on the Qt backend only: the widget behind a window,
// and whether a dialog's modal loop runs.

#include "platform/Backend.h"

class QWidget;

namespace afx::backend {

QWidget* WidgetOf(Window* window);
bool ModalLoopRunning(Window* dialog);

}  // namespace afx::backend
