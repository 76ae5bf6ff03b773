// Presses a button of a window as a click would, without the keyboard or
// the pointer, so that it works whichever window the window system gives
// the focus:
//
//   window_command TITLE ID    the top-level window of that title
//   window_command - ID        the foreground window
//
// It makes the window the foreground window and posts it the command of
// the button with that identifier (1 the default, 2 cancel, 6 yes ...).
// scripts/checks/windows/installer.sh uses it on the installer's pages,
// which a program started later keeps the keyboard from.

#include <windows.h>

#include <cstdio>
#include <cwchar>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3) {
        std::fprintf(stderr, "usage: window_command TITLE|- ID\n");
        return 2;
    }
    HWND window = std::wcscmp(arguments[1], L"-") == 0 ? GetForegroundWindow()
                                                       : FindWindowW(nullptr, arguments[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "window_command: no such window\n");
        return 1;
    }
    const auto id = static_cast<WORD>(std::wcstoul(arguments[2], nullptr, 10));
    SetForegroundWindow(window);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return 0;
}
