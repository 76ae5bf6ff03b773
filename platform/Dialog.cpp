#include "platform/Dialog.h"

#include "platform/Backend.h"
#include "platform/Diagnostics.h"
#include "platform/MainWindowRecord.h"
#include "platform/WinApp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialogTemplate =
        AfxFindDialogTemplate(AfxGetResourceHandle(), m_nIDTemplate);
    if (dialogTemplate == nullptr) {
        afx::ReportFailure("dialog template not found", m_nIDTemplate);
        afx::ModalRunFailed(*this);
        return -1;
    }
    // Without a parent of its own, a dialog belongs to the main window.
    CWnd* owner = m_pParentWnd;
    if (owner == nullptr && AfxGetMainWnd() != this) {
        owner = AfxGetMainWnd();
    }
    m_nModalResult = -1;
    m_bEnded = false;
    if (!afx::backend::CreateDialogWindow(*this, *dialogTemplate,
                                          owner ? owner->m_hWnd : nullptr)) {
        afx::ReportFailure("dialog window not created", m_nIDTemplate);
        afx::ModalRunFailed(*this);
        return -1;
    }
    // Destroys the window however the run is left, once the run is over.
    struct RunScope {
        CDialog& dialog;
        ~RunScope() {
            dialog.m_bInModalRun = false;
            dialog.CWnd::DestroyWindow();
        }
    } scope{*this};
    m_bInModalRun = true;
    if (OnInitDialog()) {
        afx::backend::FocusFirstTabStop(m_hWnd);
    }
    if (!m_bEnded) {
        afx::backend::RunModalLoop(m_hWnd);
    }
    return m_nModalResult;
}

BOOL CDialog::DestroyWindow() {
    if (!m_bInModalRun || m_hWnd == nullptr) {
        return CWnd::DestroyWindow();
    }
    // Destroyed without an answer is as good as cancelled.
    if (!m_bEnded) {
        m_nModalResult = IDCANCEL;
    }
    EndModalRun();
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    EndModalRun();
}

void CDialog::EndModalRun() {
    m_bEnded = true;
    afx::backend::EndModalLoop(m_hWnd);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode) {
    if (CWnd::OnCmdMsg(nID, nCode)) {
        return TRUE;
    }
    // A command the dialog does not take goes on to the application; system
    // commands (0xF000 and up) and notifications other than commands do not.
    if (nCode != 0 || nID >= 0xF000) {
        return FALSE;
    }
    CWinApp* app = AfxGetApp();
    return app ? app->OnCmdMsg(nID, nCode) : FALSE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Closing a dialog is cancelling it.
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
