/*
 * Passes a window's messages through its message map and then to default handling, and carries out
 * window operations by handing m_hWnd to the backend. SendMessage enters WindowProc, and what no
 * map row takes ends in DefWindowProc. SubclassDlgItem ties the object to a control by setting
 * m_hWnd, and afx::WindowGone clears it again.
 */
#include "platform/Wnd.h"

#include "platform/Backend.h"
#include "platform/DataExchange.h"
#include "platform/MainWindowRecord.h"
#include "platform/WinApp.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
    if (m_hWnd != nullptr) {
        // The derived parts of the object are already destroyed here, so an override such as
        // CDialog's no longer runs.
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
        // A row that takes the message ends the handling even when its result is 0, which is why
        // the result travels apart from the return value.
        if (DispatchToMap(message, 0, 0, wParam, lParam, result)) {
            return result;
        }
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    // The low word is the command's identifier and the high word its notification code:
    // MAKEWPARAM(IDCANCEL, BN_CLICKED) arrives as nID IDCANCEL, nCode 0.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_SYSCOMMAND:
            // The low four bits of a system command are the window system's own.
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    // Sent as a message rather than destroying at once, so that a WM_CLOSE row or
                    // an override of the default, such as CDialog's cancel, gets its turn.
                    SendMessage(WM_CLOSE);
                    break;
                case SC_MOVE:
                    afx::backend::BeginSystemMove(m_hWnd);
                    break;
                default:
                    break;
            }
            return 0;
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_PAINT:
            afx::backend::DefaultPaint(m_hWnd);
            return 0;
        case WM_ICONERASEBKGND:
            afx::backend::EraseIconBackground(m_hWnd, reinterpret_cast<HDC>(wParam));
            return 1;
        default:
            return 0;
    }
}

// Goes straight to the default handling: through SendMessage, a map handler that calls this base
// version would be entered again without end.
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

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    if (!exchange.Failed()) {
        return TRUE;
    }
    // Reported only after the whole pass, so fields whose controls could be read already hold
    // their new values. Focus and selection follow once MessageBox has returned.
    MessageBox(exchange.FailurePrompt(), nullptr, MB_OK | MB_ICONEXCLAMATION);
    afx::backend::SetFocus(exchange.FailedControl());
    afx::backend::SelectAllText(exchange.FailedControl());
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND control = pParent ? pParent->GetDlgItemHandle(static_cast<int>(nID)) : nullptr;
    if (control == nullptr) {
        return FALSE;
    }
    afx::backend::AttachObject(control, this);
    m_hWnd = control;
    return TRUE;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    afx::backend::SetWindowText(GetDlgItemHandle(nID), lpszString ? lpszString : "");
}

HWND CWnd::GetDlgItemHandle(int nID) const {
    return afx::backend::GetDlgItem(m_hWnd, nID);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    return afx::backend::GetSystemMenu(m_hWnd, bRevert != FALSE);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return afx::backend::SetIcon(m_hWnd, hIcon, bBigIcon != FALSE);
}

BOOL CWnd::IsIconic() const {
    return afx::backend::IsIconic(m_hWnd) ? TRUE : FALSE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect != nullptr) {
        *lpRect = afx::backend::GetClientRect(m_hWnd);
    }
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    if (lpszCaption == nullptr) {
        CWinApp* app = AfxGetApp();
        lpszCaption = app && app->m_pszAppName ? app->m_pszAppName : "";
    }
    return afx::backend::MessageBox(m_hWnd, lpszText ? lpszText : "", lpszCaption, nType);
}

// Leaves m_hWnd set for WindowGone to clear; without a window it does nothing and returns FALSE.
BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // The backend reports every attached object's end through WindowGone.
    afx::backend::DestroyWindow(m_hWnd);
    return TRUE;
}

void afx::WindowGone(CWnd& object) {
    // With the handle cleared, a later ~CWnd skips DestroyWindow, and its own MainWindowGone call
    // finds the record already dropped.
    object.m_hWnd = nullptr;
    MainWindowGone(object);
}
