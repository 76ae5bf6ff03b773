#pragma once

// The edit box's length limit on the system's edit control
// (platform/rules/EditBoxLength.h).

#include <windows.h>

namespace afx::backend {

// Typing stops at the limit (the control's own), and a paste that would take
// the box past it is refused whole with the system's beep: the control by
// itself would paste as much as fits. The control's window procedure is
// wrapped for it until the control is destroyed.
void KeepEditBoxLimit(HWND edit);

}  // namespace afx::backend
