/*
 * Converts between the platform's UTF-8 strings and the UTF-16 that Win32 takes, and reads a
 * window's text through the same conversion.
 */
#include <string>

#include "platform/win32/Utf16.h"
#include "platform/win32/Window.h"

namespace afx::backend {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 texts are UTF-16");

std::wstring Wide(std::string_view text) {
    const std::u16string utf16 = win32::Utf16FromUtf8(text);
    return {utf16.begin(), utf16.end()};
}

std::string Narrow(const wchar_t* text, std::size_t length) {
    const std::u16string utf16(text, text + length);
    return win32::Utf8FromUtf16(utf16);
}

std::string WindowText(HWND handle) {
    if (handle == nullptr) {
        return {};
    }
    const int length = GetWindowTextLengthW(handle);
    if (length <= 0) {
        return {};
    }
    // One unit more than the text, since GetWindowTextW counts the terminating null in its size.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle, text.data(), length + 1);
    // The length reported may exceed the real one, so only the copied units are converted.
    return Narrow(text.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

}  // namespace afx::backend
