/*
 * Asks the window system for texts, classes, hit tests and menu entries, and converts its UTF-16
 * to UTF-8 so that tests can compare plain strings.
 */
#include "tests/support/Win32Reading.h"

#include "platform/win32/Win32Access.h"
#include "platform/win32/Win32Utf16.h"

namespace win32test {

namespace {

std::string Utf8(std::wstring_view text) {
    return afx::win32::Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

}  // namespace

std::string TextOf(HWND window) {
    if (window == nullptr) {
        return {};
    }
    const int length = GetWindowTextLengthW(window);
    // One unit more than the length, for the null that GetWindowTextW writes; the resize then
    // drops it. "OK" needs three units and keeps two.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Utf8(text);
}

std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    const int length = GetClassNameW(window, name, 64);
    return Utf8(std::wstring_view(name, static_cast<std::size_t>(length > 0 ? length : 0)));
}

bool IsProgramDialog(HWND window) {
    return afx::backend::WindowOf(window) != nullptr &&
           (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0;
}

std::string MessageBoxText(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        // A box's icon is a Static control too, but has no text, so the search goes on past it.
        if (ClassOf(child) == "Static") {
            if (std::string text = TextOf(child); !text.empty()) {
                return text;
            }
        }
    }
    return {};
}

POINT NonClientPoint(HWND window, LRESULT hitTest) {
    RECT rect;
    GetWindowRect(window, &rect);
    // Samples every second pixel in the top 40 rows, from the right edge leftwards, so the highest
    // match wins, then the rightmost. Areas further down are not found.
    for (int y = rect.top; y < rect.top + 40 && y < rect.bottom; y += 2) {
        for (int x = rect.right - 1; x > rect.left; x -= 2) {
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hitTest) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

std::vector<MenuEntryRecord> MenuEntries(HMENU menu) {
    std::vector<MenuEntryRecord> entries;
    // A failed count is -1, which skips the loop and gives an empty list.
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        // Built anew for each entry, because GetMenuItemInfoW overwrites cch with the length of
        // the text it found.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STRING | MIIM_STATE;
        info.dwTypeData = text;
        info.cch = 255;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        entries.push_back({info.wID, (info.fType & MFT_SEPARATOR) != 0, Utf8(text),
                           (info.fState & MFS_GRAYED) != 0});
    }
    return entries;
}

std::wstring Wide(std::string_view text) {
    const std::u16string utf16 = afx::win32::Utf16FromUtf8(text);
    // Copied unit by unit, since char16_t and wchar_t are distinct types, though both hold 16 bits
    // on Windows.
    return {utf16.begin(), utf16.end()};
}

}  // namespace win32test
