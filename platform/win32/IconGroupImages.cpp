/*
 * Asks the look-up for the group in the module that AfxGetResourceHandle returns at each call.
 */
#include "platform/win32/IconGroupImages.h"

#include "platform/Resources.h"

namespace afx::win32 {

std::vector<std::span<const std::uint8_t>> IconGroupImages(std::uint16_t groupId) {
    return AfxIconGroupImages(AfxGetResourceHandle(), groupId);
}

}  // namespace afx::win32
