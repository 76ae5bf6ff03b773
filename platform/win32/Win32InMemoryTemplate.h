#pragma once

// A dialog template in the binary form that a resource compiler writes into
// an executable and that the window system's dialog manager reads: the
// extended form (DIALOGEX) or the plain one (DIALOG), as the template says.
// Built from the template tables, so that the program's dialogs come from one
// source on every backend.

#include <cstdint>
#include <vector>

#include "platform/vocabulary/ResourceData.h"

namespace afx::win32 {

// The template as 16-bit words, each record aligned on 32 bits from the
// first word (the vector's storage is aligned at least that far). Texts are
// UTF-16. A static control that names its picture by resource (an icon) has
// the ordinal as its title, as a resource compiler writes it.
std::vector<std::uint16_t> InMemoryTemplate(const DialogTemplate& dialogTemplate);

}  // namespace afx::win32
