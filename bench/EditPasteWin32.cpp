// How long the system's single-line edit control takes with a long line:
// for each length given, a paste of that many digits into an empty box, the
// paint that follows, and one more key typed at its end. The box's limit is
// lifted, or with --limited the Win32 backend's limit is kept as in the
// program (platform/win32/Win32EditBox.h): a paste past it is refused.
//
//   edit_paste_win32 [--limited] LENGTH...   e.g. 1000 4096 10000 20000 40000
//
// Under Wine the times grow with the square of the length (each key
// re-measures the line): the figures behind an edit box's length limit,
// see docs/windows.md.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/Win32EditBox.h"

namespace {

double Now() {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER counter{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void DispatchPending() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void SetClipboardText(HWND owner, const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    OpenClipboard(owner);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

}  // namespace

int main(int argc, char** argv) {
    HWND window = CreateWindowExW(0, L"STATIC", L"edit_paste_win32", WS_POPUP | WS_VISIBLE, 0, 0,
                                  400, 100, nullptr, nullptr, nullptr, nullptr);
    const bool limited = argc > 1 && std::strcmp(argv[1], "--limited") == 0;
    for (int i = limited ? 2 : 1; i < argc; ++i) {
        const std::size_t length = std::strtoul(argv[i], nullptr, 10);
        HWND edit =
            CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                            10, 10, 200, 24, window, nullptr, nullptr, nullptr);
        if (limited) {
            afx::backend::KeepEditBoxLimit(edit);
        } else {
            SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
        }
        SetClipboardText(window, std::wstring(length, L'7'));
        SetFocus(edit);
        DispatchPending();
        const double start = Now();
        SendMessageW(edit, WM_PASTE, 0, 0);
        const double pasted = Now();
        DispatchPending();
        const double painted = Now();
        SendMessageW(edit, WM_CHAR, L'1', 0);
        DispatchPending();
        const double typed = Now();
        std::printf("%zu characters: paste %.3f s, paint %.3f s, one more key %.3f s, %d held\n",
                    length, pasted - start, painted - pasted, typed - painted,
                    GetWindowTextLengthW(edit));
        std::fflush(stdout);
        DestroyWindow(edit);
    }
    return 0;
}
