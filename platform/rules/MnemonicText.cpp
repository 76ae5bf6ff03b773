/*
 * Filters bytewise, which is sound because no byte of a multibyte UTF-8 character equals '&'.
 */
#include "platform/rules/MnemonicText.h"

#include "platform/vocabulary/WinTypes.h"

namespace afx {

std::string StaticDisplayText(std::string_view text, std::uint32_t style) {
    if (style & SS_NOPREFIX) {
        return std::string(text);
    }
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                shown += '&';
                // Skips the second '&' so it cannot mark a mnemonic: "a&&&b" gives "a&b".
                ++i;
            }
            continue;
        }
        shown += text[i];
    }
    return shown;
}

}  // namespace afx
