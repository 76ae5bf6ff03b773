/*
 * Moves text between the platform's UTF-8 and the window system's UTF-16, with Wide on the way in
 * and Narrow on the way out of each window text call.
 */
#include <string>

#include "platform/win32/Win32Utf16.h"
#include "platform/win32/Win32Window.h"

namespace afx::backend {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 texts are UTF-16");

std::wstring Wide(std::string_view text) {
    const std::u16string utf16 = win32::Utf16FromUtf8(text);
    // Copied unit by unit, which is right only because wchar_t is 16 bits wide, as asserted above.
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
    // One more for the terminating null: a text of 5 units needs a buffer of 6, and GetWindowTextW
    // then returns 5.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle, text.data(), length + 1);
    // The reported length can exceed the real one, so the count copied decides; a failed read
    // gives an empty text.
    return Narrow(text.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

std::string ReadText(Window* window) {
    return window ? WindowText(window->handle) : std::string();
}

void WriteText(Window* window, std::string_view text) {
    if (window == nullptr || window->handle == nullptr) {
        return;
    }
    SetWindowTextW(window->handle, Wide(text).c_str());
    if (window->windowClass == kEditClassOrdinal) {
        // The box shows the text from its start.
        SendMessageW(window->handle, EM_SETSEL, 0, 0);
        // Scrolls to the caret, so the selection must have been set to 0 first.
        SendMessageW(window->handle, EM_SCROLLCARET, 0, 0);
    }
}

void SelectAllText(Window* edit) {
    if (edit != nullptr && edit->handle != nullptr && edit->windowClass == kEditClassOrdinal) {
        SendMessageW(edit->handle, EM_SETSEL, 0, -1);
    }
}

}  // namespace afx::backend
