#include "platform/core/MessageBoxes.h"

#include "platform/core/ModalStack.h"
#include "platform/core/WindowTable.h"
#include "platform/core/Wnd.h"
#include "platform/rules/PlatformTexts.h"

namespace afx {

namespace {

// A message box, to the key policy and the system menu, is a dialog of one
// default push button in a window with a system menu: Enter and Escape
// answer it, Alt+F4 and the menu's close command close it, Alt+Space opens
// the menu. The template is only this description; the backend draws the
// box.
constexpr DialogItemTemplate kMessageBoxItems[] = {
    {WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, 0, IDOK, kButtonClass, "", 0, 0},
};
constexpr DialogTemplate kMessageBoxTemplate{
    false,           WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", 0,
    kMessageBoxItems};

// The object attached to a message box's window while it is shown. Every
// way of closing the box (its button, Enter, Escape, the close command) is
// its one answer.
class MessageBoxWindow : public CWnd {
public:
    BOOL OnCmdMsg(UINT nID, int nCode) override {
        if (nCode == 0 && (nID == IDOK || nID == IDCANCEL)) {
            backend::EndModal(m_hWnd);
            return TRUE;
        }
        return FALSE;
    }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CLOSE) {
            backend::EndModal(m_hWnd);
            return 0;
        }
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
    // The backend frees the box when it closes.
    BOOL DestroyWindow() override {
        backend::EndModal(m_hWnd);
        return TRUE;
    }
};

}  // namespace

backend::MessageIcon MessageIconOf(UINT type) {
    switch (type & 0xF0) {
        case 0x10:
            return backend::MessageIcon::Error;
        case 0x20:
            return backend::MessageIcon::Question;
        case 0x30:
            return backend::MessageIcon::Warning;
        case 0x40:
            return backend::MessageIcon::Information;
        default:
            return backend::MessageIcon::None;
    }
}

// Only the one-button box is used: every type shows a single "确定".
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    MessageBoxWindow box;
    DialogCreation creation{&box, &kMessageBoxTemplate};
    owner = ModalOwner(owner);
    {
        ModalRun run(box, owner);
        backend::ShowMessage(owner, text ? text : "", caption ? caption : "", MessageIconOf(type),
                             texts::kOk, reinterpret_cast<std::intptr_t>(&creation));
    }
    return IDOK;
}

}  // namespace afx
