#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Backend.h"
#include "platform/rules/IconSize.h"

namespace afx::backend {

struct Icon {
    std::vector<QImage> images;  // in the group's order
    QIcon icon;                  // all images; built when first asked for
};

// Decodes one image in the icon-resource format; a null image for bytes that
// ReadIconImage does not take.
QImage DecodeIconImage(std::span<const std::uint8_t> bits);

// The icon's image of this size, or the closest one.
QImage IconImage(const Icon* icon, int size);
const QIcon& IconOf(Icon* icon);

// Frees every icon that CreateIcon made.
void FreeIcons();

}  // namespace afx::backend
