#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Backend.h"
#include "platform/IconSize.h"

namespace afx::backend {

struct Icon {
    std::vector<QImage> images;  // in the group's order
    QIcon icon;                  // all images; built when first asked for
};

// Decodes one image in the icon-resource format; a null image when the bytes
// do not hold a complete, supported image.
QImage DecodeIconImage(std::span<const std::uint8_t> bits);

// The icon's image of this size, or the closest one.
QImage IconImage(const Icon* icon, int size);
const QIcon& IconOf(Icon* icon);

// The image of this size (or the closest) of the program's icon group with
// this identifier, as an icon control of a dialog template shows it; null
// when there is no such group.
QImage StaticIconImage(std::uint16_t groupId, int size);

// Frees every icon that CreateIcon made.
void FreeIcons();

}  // namespace afx::backend
