// Presses a button of a window as a click would, without the keyboard or
// the pointer, so that it works whichever window the window system gives
// the focus:
//
//   window_command TITLE ID [OWNER]
//
// The window is the visible top-level window of that title (owned by the
// window titled OWNER, where given: a message box and its page share no
// title, a message box and the program may); it is made the foreground
// window and posted the command of the button with that identifier (1 the
// default, 2 cancel, 6 yes ...). scripts/checks/windows/installer.sh uses
// it on the installer's pages, which a program started later keeps the
// keyboard from. Fails when there is no such window.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Wanted {
    const wchar_t* title;
    const wchar_t* owner;
    HWND found;
};

std::wstring TitleOf(HWND window) {
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return title;
}

BOOL CALLBACK Match(HWND window, LPARAM parameter) {
    auto* wanted = reinterpret_cast<Wanted*>(parameter);
    if (!IsWindowVisible(window) || TitleOf(window) != wanted->title) {
        return TRUE;
    }
    if (wanted->owner != nullptr) {
        HWND owner = GetWindow(window, GW_OWNER);
        if (owner == nullptr || TitleOf(owner) != wanted->owner) {
            return TRUE;
        }
    }
    wanted->found = window;
    return FALSE;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 3 || count > 4) {
        std::fprintf(stderr, "usage: window_command TITLE ID [OWNER]\n");
        return 2;
    }
    Wanted wanted{arguments[1], count == 4 ? arguments[3] : nullptr, nullptr};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&wanted));
    if (wanted.found == nullptr) {
        std::fprintf(stderr, "window_command: no such window\n");
        return 1;
    }
    const auto id = static_cast<WORD>(std::wcstoul(arguments[2], nullptr, 10));
    SetForegroundWindow(wanted.found);
    PostMessageW(wanted.found, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return 0;
}
