// The floor for Orvelin's start-up on Windows: a bare Win32 dialog from the
// main dialog's template (the same 23 controls at the same places, the same
// caption, 宋体 at 9 points), written in memory from the same resource table
// by the same writer as the program's, so that the two cannot drift apart;
// and nothing else: no class library, no resources (the program has no
// manifest either, so both have the classic controls), no icon, no
// system-menu entry, no accessible names. The template is visible, so the
// dialog manager shows the dialog as soon as it has made it; the plain
// message loop hands keys to the dialog manager. Escape, the Cancel button
// and the close box end it with status 0.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "bench/StartupFloorTemplate.h"

namespace {

INT_PTR CALLBACK FloorProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;  // the dialog manager gives the first tab stop the focus
        case WM_COMMAND:
            // Escape, the Cancel button, and the close box (which the dialog
            // manager turns into this command).
            if (LOWORD(wParam) == IDCANCEL) {
                DestroyWindow(dialog);
                return TRUE;
            }
            return FALSE;
        case WM_DESTROY:
            PostQuitMessage(0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const std::vector<std::uint16_t> words = StartupFloorTemplate();
    HWND dialog = CreateDialogIndirectParamW(
        instance, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), nullptr, FloorProcedure, 0);
    if (dialog == nullptr) {
        return 1;
    }
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}
