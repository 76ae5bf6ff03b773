// Icons. An icon control shows its icon's image, drawn by the page from the
// pixels given here. The page's own icon and its captions' are the images the
// site's build made from the icon resource, so a dialog's icons are not set.

#include <memory>
#include <optional>
#include <vector>

#include "platform/rules/IconSize.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

namespace afx::backend {

Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images) {
    auto icon = std::make_unique<Icon>();
    for (const std::span<const std::uint8_t> bytes : images) {
        if (std::optional<IconImage> image = ReadIconImage(bytes)) {
            icon->images.push_back(*image);
        }
    }
    if (icon->images.empty()) {
        return nullptr;
    }
    static std::vector<std::unique_ptr<Icon>> icons;
    icons.push_back(std::move(icon));
    return icons.back().get();
}

void SetControlIcon(Window* control, Icon* icon) {
    if (control == nullptr) {
        return;
    }
    const IconImage* image =
        icon ? ClosestToSize(std::span<const IconImage>(icon->images), kIconSize,
                             [](const IconImage& candidate) { return candidate.width; })
             : nullptr;
    if (image == nullptr) {
        web::SetElementImage(control->handle, {}, 0, 0);
        return;
    }
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image->width) *
                   static_cast<std::size_t>(image->height));
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            pixels.push_back(image->Pixel(x, y));
        }
    }
    web::SetElementImage(control->handle, pixels, image->width, image->height);
}

int IconSize() {
    return kIconSize;
}

void SetIcons(Window*, Icon*, Icon*) {}

}  // namespace afx::backend
