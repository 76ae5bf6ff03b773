#pragma once

// The name and language under which a dialog template of the resource module
// is compiled into the executable. Kept apart from the files that include
// <windows.h>: the resource look-ups speak the platform's own Win32-like
// names.

#include <cstdint>

#include "platform/vocabulary/ResourceData.h"

namespace afx::win32 {

struct DialogResourceName {
    std::uint32_t id = 0;
    std::uint16_t language = 0;
};

// False when the template is none of the resource module's dialogs (a
// template of a test's own).
bool FindDialogResourceName(const DialogTemplate& dialogTemplate, DialogResourceName& name);

}  // namespace afx::win32
