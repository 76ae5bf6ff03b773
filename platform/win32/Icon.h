#pragma once

#include <windows.h>

#include <vector>

#include "platform/Backend.h"

namespace afx::backend {

struct Icon {
    struct Image {
        HICON handle = nullptr;
        int width = 0;
    };
    std::vector<Image> images;  // in the group's order
};

// The handle of the icon's image of this width, or of the closest one; null
// for a null icon.
HICON IconHandle(const Icon* icon, int width);

// The icon of the program's icon group with this identifier, as an icon
// control shows it; made once, null when there is no such group.
Icon* ProgramIcon(std::uint16_t groupId);

// Destroys every icon that CreateIcon made.
void FreeIcons();

}  // namespace afx::backend
