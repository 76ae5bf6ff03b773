#include "platform/rules/EditBoxLength.h"

namespace afx {

std::size_t Utf16Length(std::string_view utf8) noexcept {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;  // a lead byte of four: a surrogate pair
        }
    }
    return units;
}

}  // namespace afx
