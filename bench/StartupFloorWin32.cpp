// The floor for Orvelin's start-up on Windows: a bare Win32 dialog with the
// main dialog's 23 controls at about the same places, in the same font (宋体,
// 9 points), and nothing else: no template, no resources (the program has no
// manifest either, so both have the classic controls), no icon, no
// system-menu entry, no accessible names. Its window is of the dialog manager's class, and the
// dialog manager handles its keys. It opens like Orvelin, with the same
// caption, and ends when it is closed or Escape is pressed, with status 0.

#include <windows.h>

#include <string>

#include "bench/StartupFloorControls.h"

namespace {

using namespace floor_dialog;

std::wstring Wide(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

INT_PTR CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) {
                DestroyWindow(window);
                return TRUE;
            }
            return FALSE;
        case WM_CLOSE:
            DestroyWindow(window);
            return TRUE;
        case WM_DESTROY:
            PostQuitMessage(0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    HFONT font = CreateFontW(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, L"宋体");

    RECT frame{0, 0, Pixels(320), Pixels(200)};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    // The dialog manager's own window class, with its procedure.
    HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME, MAKEINTATOM(0x8002), L"Orvelin", style, 0, 0,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(FloorProcedure));
    SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    int id = 1000;
    for (const Control& control : kControls) {
        const wchar_t* windowClass = L"STATIC";
        DWORD controlStyle = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (control.kind) {
            case Kind::Button:
                windowClass = L"BUTTON";
                controlStyle |= WS_TABSTOP | BS_PUSHBUTTON;
                break;
            case Kind::Edit:
                windowClass = L"EDIT";
                controlStyle |= WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
                break;
            case Kind::Text:
                break;
        }
        HWND child = CreateWindowExW(
            exStyle, windowClass, Wide(control.text).c_str(), controlStyle, Pixels(control.x),
            Pixels(control.y), Pixels(control.cx), Pixels(control.cy), dialog,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(dialog, SW_SHOWNORMAL);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DeleteObject(font);
    return 0;
}
