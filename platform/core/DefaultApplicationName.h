#pragma once

// The name a program goes by when it gives none.

#include <string>

#include "platform/vocabulary/WinTypes.h"

namespace afx {

// The name of the program's executable as its version record names it,
// without the extension, or else the name it was started by.
std::string DefaultApplicationName(HINSTANCE module);

}  // namespace afx
