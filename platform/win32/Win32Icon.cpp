#include "platform/win32/Win32Icon.h"

#include <memory>
#include <optional>

#include "platform/helpers/IconImage.h"
#include "platform/win32/Win32Window.h"

namespace afx::backend {

namespace {

// The version of the icon-resource format that CreateIconFromResourceEx
// reads: 3.0, the only one there is.
constexpr DWORD kIconFormatVersion = 0x00030000;

std::vector<std::unique_ptr<Icon>>& Icons() {
    static std::vector<std::unique_ptr<Icon>> icons;
    return icons;
}

}  // namespace

Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images) {
    auto icon = std::make_unique<Icon>();
    for (const std::span<const std::uint8_t> bits : images) {
        const std::optional<IconImage> image = ReadIconImage(bits);
        if (!image) {
            continue;
        }
        // The function only reads the bytes; its parameter is not const.
        HICON handle = CreateIconFromResourceEx(
            const_cast<PBYTE>(bits.data()), static_cast<DWORD>(bits.size()), TRUE,
            kIconFormatVersion, image->width, image->height, LR_DEFAULTCOLOR);
        if (handle != nullptr) {
            icon->images.push_back({handle, image->width});
        }
    }
    if (icon->images.empty()) {
        return nullptr;
    }
    return Icons().emplace_back(std::move(icon)).get();
}

int IconSize() {
    return GetSystemMetrics(SM_CXICON);
}

HICON IconHandle(const Icon* icon, int width) {
    if (icon == nullptr) {
        return nullptr;
    }
    const Icon::Image* closest =
        ClosestToSize(std::span<const Icon::Image>(icon->images), width,
                      [](const Icon::Image& image) { return image.width; });
    return closest ? closest->handle : nullptr;
}

void FreeIcons() {
    for (const auto& icon : Icons()) {
        for (const Icon::Image& image : icon->images) {
            DestroyIcon(image.handle);
        }
    }
    Icons().clear();
}

void SetControlIcon(Window* control, Icon* icon) {
    if (control == nullptr || control->handle == nullptr) {
        return;
    }
    SendMessageW(control->handle, STM_SETICON,
                 reinterpret_cast<WPARAM>(IconHandle(icon, IconSize())), 0);
}

// The big icon at the system's icon size, the small one from the image of the
// small size (16 pixels), not a big image scaled down.
void SetIcons(Window* window, Icon* big, Icon* small) {
    if (window == nullptr || window->handle == nullptr) {
        return;
    }
    HICON bigImage = IconHandle(big ? big : small, IconSize());
    HICON smallImage = IconHandle(small ? small : big, GetSystemMetrics(SM_CXSMICON));
    SendMessageW(window->handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigImage));
    SendMessageW(window->handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallImage));
}

}  // namespace afx::backend
