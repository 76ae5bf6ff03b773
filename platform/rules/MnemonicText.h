#pragma once

// The text a static control shows for the text of its template: without
// SS_NOPREFIX, '&' marks the mnemonic (and is not shown) and "&&" is a
// literal ampersand. UTF-8 passes through unchanged.

#include <cstdint>
#include <string>
#include <string_view>

namespace afx {

std::string StaticDisplayText(std::string_view text, std::uint32_t style);

}  // namespace afx
