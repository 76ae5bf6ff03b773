#include "platform/core/Wnd.h"

#include <utility>

#include "platform/Backend.h"
#include "platform/core/DC.h"
#include "platform/core/MainWindowRecord.h"
#include "platform/core/MessageBoxes.h"
#include "platform/core/SystemMenu.h"
#include "platform/core/WinApp.h"
#include "platform/core/WindowTable.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
    if (m_hWnd != nullptr) {
        CWnd::DestroyWindow();
    }
    // Also when the object never had a window: the application must not
    // keep a record of an object that has gone.
    afx::MainWindowGone(*this);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            return 0;
        }
    } else {
        LRESULT result = 0;
        if (DispatchToMap(message, 0, 0, wParam, lParam, result)) {
            return result;
        }
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            // The low four bits of a system command are the window system's
            // own. Closing is the platform's; the rest is the window system's.
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                SendMessage(WM_CLOSE);
            } else {
                afx::backend::DefaultSystemCommand(m_hWnd, static_cast<std::uint32_t>(wParam),
                                                   lParam);
            }
            return 0;
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_PAINT:
            afx::backend::PaintDefault(m_hWnd);
            return 0;
        case WM_ICONERASEBKGND:
            if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) {
                dc->FillIconBackground(m_hWnd);
            }
            return 1;
        default:
            return 0;
    }
}

void CWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    DefWindowProc(WM_SYSCOMMAND, nID, lParam);
}

void CWnd::OnPaint() {
    DefWindowProc(WM_PAINT, 0, 0);
}

HCURSOR CWnd::OnQueryDragIcon() {
    return reinterpret_cast<HCURSOR>(DefWindowProc(WM_QUERYDRAGICON, 0, 0));
}

void CWnd::OnClose() {
    DefWindowProc(WM_CLOSE, 0, 0);
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND control = pParent ? pParent->GetDlgItemHandle(static_cast<int>(nID)) : nullptr;
    afx::WindowRecord* record = afx::FindWindowRecord(control);
    if (record == nullptr) {
        return FALSE;
    }
    record->object = this;
    m_hWnd = control;
    return TRUE;
}

HWND CWnd::GetDlgItemHandle(int nID) const {
    return afx::FindControl(m_hWnd, nID);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    afx::WindowRecord* record = afx::FindWindowRecord(m_hWnd);
    if (record == nullptr || record->dialogTemplate == nullptr ||
        (record->dialogTemplate->style & WS_SYSMENU) == 0) {
        return nullptr;
    }
    if (record->systemMenu == nullptr || bRevert) {
        record->systemMenu = std::make_unique<afx::MenuData>(afx::StandardSystemMenu(m_hWnd));
        record->systemMenuObject = std::make_unique<CMenu>();
        record->systemMenuObject->m_hMenu = record->systemMenu.get();
        if (bRevert) {
            afx::PublishProgramEntries(*record->systemMenu);
        }
    }
    return bRevert ? nullptr : record->systemMenuObject.get();
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    afx::WindowRecord* record = afx::FindWindowRecord(m_hWnd);
    if (record == nullptr) {
        return nullptr;
    }
    HICON& slot = bBigIcon ? record->bigIcon : record->smallIcon;
    const HICON previous = std::exchange(slot, hIcon);
    afx::backend::SetIcons(m_hWnd, record->bigIcon, record->smallIcon);
    return previous;
}

BOOL CWnd::IsIconic() const {
    return afx::backend::IsMinimized(m_hWnd) ? TRUE : FALSE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect != nullptr) {
        const afx::backend::Size size = afx::backend::ClientSize(m_hWnd);
        *lpRect = {0, 0, size.width, size.height};
    }
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    if (lpszCaption == nullptr) {
        CWinApp* app = AfxGetApp();
        lpszCaption = app && app->m_pszAppName ? app->m_pszAppName : "";
    }
    return afx::ShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

BOOL CWnd::DestroyWindow() {
    afx::WindowRecord* record = afx::FindWindowRecord(m_hWnd);
    if (record == nullptr) {
        m_hWnd = nullptr;
        return FALSE;
    }
    if (record->dialogTemplate == nullptr) {
        // A control goes with its dialog; destroying one alone only lets go
        // of its object.
        record->object = nullptr;
        m_hWnd = nullptr;
        return TRUE;
    }
    if (record->opening || record->inModalRun) {
        // The window is freed once its run is over: destroying it now only
        // ends the run.
        record->freeAfterRun = true;
        afx::backend::EndModal(m_hWnd);
        return TRUE;
    }
    // The backend reports every attached object's end through WindowGone.
    afx::backend::FreeWindow(m_hWnd);
    return TRUE;
}
