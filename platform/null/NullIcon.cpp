// Icons: the null backend draws nothing, but it takes an icon from the
// images that every backend takes, keeps their sizes, and records which
// image each icon control shows and which icons each dialog has.

#include <memory>
#include <optional>

#include "platform/Backend.h"
#include "platform/helpers/IconImage.h"
#include "platform/null/NullState.h"
#include "platform/rules/IconSize.h"

namespace afx::backend {

namespace {

// Icons live as long as the process: the core forgets the icons it loaded
// when a session ends, and a test's Reset, which ends no session, must not
// take away an icon the core still holds.
std::vector<std::unique_ptr<Icon>>& Icons() {
    static std::vector<std::unique_ptr<Icon>> icons;
    return icons;
}

}  // namespace

Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images) {
    auto icon = std::make_unique<Icon>();
    for (std::span<const std::uint8_t> bits : images) {
        if (const std::optional<IconImage> image = ReadIconImage(bits)) {
            icon->images.push_back({image->width, image->height});
        }
    }
    if (icon->images.empty()) {
        return nullptr;
    }
    Icons().push_back(std::move(icon));
    return Icons().back().get();
}

int IconSize() {
    return kIconSize;
}

void SetControlIcon(Window* control, Icon* icon) {
    control = null::detail::Existing(control, "SetControlIcon");
    if (control != nullptr && control->IsControl()) {
        control->icon = icon;
    }
}

void SetIcons(Window* window, Icon* big, Icon* small) {
    window = null::detail::ExistingDialog(window, "SetIcons");
    if (window != nullptr) {
        window->bigIcon = big;
        window->smallIcon = small;
    }
}

}  // namespace afx::backend

namespace afx::null {

Size ShownIconImage(Window* control) {
    control = detail::Existing(control, "ShownIconImage");
    if (control == nullptr || control->icon == nullptr) {
        return {};
    }
    const Size* shown =
        ClosestToSize(std::span<const Size>(control->icon->images), backend::IconSize(),
                      [](const Size& image) { return image.width; });
    return *shown;
}

}  // namespace afx::null
