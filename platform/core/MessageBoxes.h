#pragma once

// Message boxes as the program asks for them (MB_ types) shown by the
// backend: one button, "确定", and the icon the type names.

#include "platform/Backend.h"
#include "platform/vocabulary/WinTypes.h"

namespace afx {

backend::MessageIcon MessageIconOf(UINT type);

// Shows the box and waits until it is closed; returns IDOK.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace afx
