// The paste is checked before the control sees it. Every paste comes to the
// control as WM_PASTE (Ctrl+V, the control's menu) but Shift+Insert, which
// the control may take as a paste of its own: it is made a WM_PASTE here.

#include "platform/win32/Win32EditBox.h"

#include <cwchar>
#include <optional>
#include <string_view>

#include "platform/rules/EditBoxLength.h"
#include "platform/rules/SingleLineText.h"
#include "platform/win32/Win32WrappedProcedure.h"

namespace afx::backend {

namespace {

// The length in UTF-16 units of the clipboard's text as the control pastes
// it, cut at its first line break; none when it holds no text.
std::optional<std::size_t> ClipboardLineLength(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) {
        return std::nullopt;
    }
    std::optional<std::size_t> length;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t most = GlobalSize(data) / sizeof(wchar_t);
            length = FirstLine(std::wstring_view(text, wcsnlen(text, most))).size();
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return length;
}

bool PasteFits(HWND edit) {
    const std::optional<std::size_t> incoming = ClipboardLineLength(edit);
    if (!incoming) {
        return true;  // nothing to paste: the control's own way with it
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(edit));
    return FitsInEditBox(length, end > start ? end - start : 0, *incoming);
}

bool IsPlainShiftInsert(UINT message, WPARAM key) {
    return message == WM_KEYDOWN && key == VK_INSERT && GetKeyState(VK_SHIFT) < 0 &&
           GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

LRESULT CALLBACK LimitedBoxProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool editable = (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) == 0;
    if (editable && IsPlainShiftInsert(message, wParam)) {
        SendMessageW(edit, WM_PASTE, 0, 0);
        return 0;
    }
    if (editable && message == WM_PASTE && !PasteFits(edit)) {
        MessageBeep(MB_OK);
        return 0;
    }
    return CallWrappedProcedure(&LimitedBoxProcedure, edit, message, wParam, lParam);
}

}  // namespace

void KeepEditBoxLimit(HWND edit) {
    SendMessageW(edit, EM_SETLIMITTEXT, kEditBoxLimit, 0);
    WrapProcedure(edit, &LimitedBoxProcedure);
}

}  // namespace afx::backend
