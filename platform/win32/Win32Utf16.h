#pragma once

// Texts cross the Win32 edge as UTF-16; inside the platform they are UTF-8.
// The conversion is our own, not the system's, so that the dialog templates
// built from it are the same bytes on every machine, and so that it can be
// tested where there is no Windows.

#include <string>
#include <string_view>

namespace afx::win32 {

// A byte that does not belong to a well-formed UTF-8 sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);
// An unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace afx::win32
