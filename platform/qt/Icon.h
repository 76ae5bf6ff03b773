#pragma once

#include <QIcon>
#include <QImage>
#include <span>
#include <vector>

#include "platform/WinTypes.h"

struct HICON__ {
    std::vector<QImage> images;  // in the group's order
    QIcon icon;                  // all images; built when first asked for
};

namespace afx::backend {

// Decodes one image in the icon-resource format; a null image when the bytes
// do not hold a complete, supported image.
QImage DecodeIconImage(std::span<const std::uint8_t> bits);

// The icon's image of this size, or the closest one.
QImage IconImage(HICON icon, int size);
const QIcon& IconOf(HICON icon);

}  // namespace afx::backend
