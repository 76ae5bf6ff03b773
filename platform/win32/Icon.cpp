#include "platform/win32/Icon.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "platform/win32/IconGroupImages.h"
#include "platform/win32/Window.h"

namespace afx::backend {

namespace {

// The version of the icon-resource format that CreateIconFromResourceEx
// reads: 3.0, the only one there is.
constexpr DWORD kIconFormatVersion = 0x00030000;

std::vector<std::unique_ptr<Icon>>& Icons() {
    static std::vector<std::unique_ptr<Icon>> icons;
    return icons;
}

std::map<std::uint16_t, Icon*>& ProgramIcons() {
    static std::map<std::uint16_t, Icon*> icons;
    return icons;
}

// The width and height of an image in the icon-resource format, from its
// header (whose height counts the mask too); false for a header that does not
// fit in the bytes.
bool ImageSize(std::span<const std::uint8_t> bits, int& width, int& height) {
    constexpr std::size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
    if (bits.size() < kInfoHeaderSize) {
        return false;
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, bits.data(), kInfoHeaderSize);
    if (header.biSize < kInfoHeaderSize || header.biSize > bits.size() || header.biWidth <= 0 ||
        header.biWidth > 256 || header.biHeight <= 0 || header.biHeight > 512) {
        return false;
    }
    width = header.biWidth;
    height = header.biHeight / 2;
    return true;
}

}  // namespace

Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images) {
    auto icon = std::make_unique<Icon>();
    for (const std::span<const std::uint8_t> bits : images) {
        int width = 0;
        int height = 0;
        if (!ImageSize(bits, width, height)) {
            continue;
        }
        // The function only reads the bytes; its parameter is not const.
        HICON handle = CreateIconFromResourceEx(const_cast<PBYTE>(bits.data()),
                                                static_cast<DWORD>(bits.size()), TRUE,
                                                kIconFormatVersion, width, height, LR_DEFAULTCOLOR);
        if (handle != nullptr) {
            icon->images.push_back({handle, width});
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
    const Icon::Image* best = nullptr;
    for (const Icon::Image& image : icon->images) {
        if (best == nullptr || std::abs(image.width - width) < std::abs(best->width - width)) {
            best = &image;
        }
    }
    return best ? best->handle : nullptr;
}

Icon* ProgramIcon(std::uint16_t groupId) {
    if (const auto found = ProgramIcons().find(groupId); found != ProgramIcons().end()) {
        return found->second;
    }
    const std::vector<std::span<const std::uint8_t>> images = win32::IconGroupImages(groupId);
    Icon* icon = images.empty() ? nullptr : CreateIcon(images);
    ProgramIcons().emplace(groupId, icon);
    return icon;
}

void FreeIcons() {
    for (const auto& icon : Icons()) {
        for (const Icon::Image& image : icon->images) {
            DestroyIcon(image.handle);
        }
    }
    Icons().clear();
    ProgramIcons().clear();
}

// The big icon at the system's icon size, the small one from the image of the
// small size (16 pixels), not a big image scaled down.
void SetIcons(Window* window, Icon* big, Icon* small) {
    if (window == nullptr || window->handle == nullptr) {
        return;
    }
    HICON bigImage = IconHandle(big ? big : small, GetSystemMetrics(SM_CXICON));
    HICON smallImage = IconHandle(small ? small : big, GetSystemMetrics(SM_CXSMICON));
    SendMessageW(window->handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigImage));
    SendMessageW(window->handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallImage));
}

}  // namespace afx::backend
