#include "platform/win32/Win32Icon.h"
#include "platform/win32/Win32Window.h"

namespace afx::backend {

// A Win32 program is connected to its window system from its start: there
// is nothing to open, and nothing that can fail to open.
bool StartSession(const char*, std::string&) {
    return true;
}

void EndSession() {
    FreeGoneDialogs();
    FreeIcons();
}

int RunEventLoop() {
    MSG message;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            return static_cast<int>(message.wParam);
        }
        if (got < 0) {
            return 0;
        }
        // Keys go through the dialog manager of the dialog they are for.
        HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        Window* dialog = root ? WindowOfHandle(root) : nullptr;
        if (dialog != nullptr && dialog->dialog == nullptr && IsDialogMessageW(root, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void QuitEventLoop(int status) {
    PostQuitMessage(status);
}

}  // namespace afx::backend
