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
    std::vector<QImage> images;    // in the group's order
    std::vector<QImage> drawings;  // larger, drawn by the build (AfxIconDrawingsOf)
    QIcon icon;                    // all images; built when first asked for
};

// Decodes one image in the icon-resource format; a null image for bytes that
// ReadIconImage does not take.
QImage DecodeIconImage(std::span<const std::uint8_t> bits);

// The icon's image of this size, or the closest one.
QImage IconImage(const Icon* icon, int size);
// The icon's image to show at size logical pixels where one is ratio device
// pixels: where they are alike, IconImage; else the image closest to the
// device pixels of the group's and the drawings (the larger of two as
// close), brought to that many if it has another size, with the ratio as its
// device pixel ratio.
QImage IconImage(const Icon* icon, int size, qreal ratio);
const QIcon& IconOf(Icon* icon);

// Frees every icon that CreateIcon made.
void FreeIcons();

}  // namespace afx::backend
