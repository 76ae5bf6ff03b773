#include "platform/win32/IconGroupImages.h"

#include "platform/Resources.h"

namespace afx::win32 {

std::vector<std::span<const std::uint8_t>> IconGroupImages(std::uint16_t groupId) {
    std::vector<std::span<const std::uint8_t>> images;
    const HINSTANCE module = AfxGetResourceHandle();
    const IconGroupResource* group = AfxFindIconGroup(module, groupId);
    if (group == nullptr) {
        return images;
    }
    for (const IconGroupEntry& entry : group->entries) {
        if (const IconImageResource* image = AfxFindIconImage(module, entry.imageId)) {
            images.push_back(image->bits);
        }
    }
    return images;
}

}  // namespace afx::win32
