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

// Destroys every icon that CreateIcon made.
void FreeIcons();

}  // namespace afx::backend
