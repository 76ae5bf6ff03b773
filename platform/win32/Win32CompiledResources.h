#pragma once

// The program's resources as the resource compiler put them into the
// executable, found by name and language as the tables give them.

#include <cstdint>
#include <vector>

#include "platform/vocabulary/ResourceData.h"

namespace afx::win32 {

// The template a dialog window is built from, hidden whatever it says: the
// executable's own compiled template of this dialog where it has one, else
// the template written in memory from the table (a test's executable, which
// has no compiled resources, or a test's own template).
std::vector<std::uint16_t> HiddenDialogTemplate(const DialogTemplate& dialogTemplate);

}  // namespace afx::win32
