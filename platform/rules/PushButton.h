#pragma once

// Which controls of a template are push buttons: what Enter and Space press.

#include <cstdint>

#include "platform/vocabulary/WinTypes.h"

namespace afx {

constexpr bool IsPushButton(std::uint16_t windowClass, std::uint32_t style) {
    const std::uint32_t type = style & BS_TYPEMASK;
    return windowClass == kButtonClass && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

}  // namespace afx
