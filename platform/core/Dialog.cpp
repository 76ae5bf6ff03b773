#include "platform/core/Dialog.h"

#include "platform/Backend.h"
#include "platform/core/MainWindowRecord.h"
#include "platform/core/ModalStack.h"
#include "platform/core/WinApp.h"
#include "platform/core/WindowTable.h"
#include "platform/helpers/Diagnostics.h"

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
    // A dialog belongs to the innermost running modal window; when none
    // runs, to its parent, or without one to the main window.
    CWnd* parent = m_pParentWnd;
    if (parent == nullptr && AfxGetMainWnd() != this) {
        parent = AfxGetMainWnd();
    }
    HWND owner = afx::ModalOwner(parent ? parent->m_hWnd : nullptr);
    m_nModalResult = -1;
    m_bEnded = false;
    // The init message, and with it OnInitDialog, comes from inside
    // OpenDialog, as the window system sends WM_INITDIALOG during creation.
    afx::DialogCreation creation{this, dialogTemplate};
    HWND window = afx::backend::OpenDialog(*dialogTemplate, owner,
                                           reinterpret_cast<std::intptr_t>(&creation));
    if (window == nullptr) {
        afx::ReportFailure("dialog window not created", m_nIDTemplate);
        afx::ModalRunFailed(*this);
        return -1;
    }
    // Frees the window however the run is left, once the run is over,
    // unless it has gone already.
    struct RunScope {
        HWND window;
        ~RunScope() {
            if (afx::FindWindowRecord(window) != nullptr) {
                afx::backend::FreeWindow(window);
            }
        }
    } scope{window};
    afx::WindowRecord* record = afx::FindWindowRecord(window);
    if (record != nullptr && !m_bEnded && !record->freeAfterRun) {
        record->inModalRun = true;
        {
            afx::ModalRun run(*this, owner);
            afx::backend::RunModal(window);
        }
        if (afx::WindowRecord* after = afx::FindWindowRecord(window)) {
            after->inModalRun = false;
        }
    }
    return m_nModalResult;
}

BOOL CDialog::DestroyWindow() {
    // Destroyed during its run without an answer is as good as cancelled.
    // CWnd then only ends the run; DoModal frees the window once it is over.
    const afx::WindowRecord* record = afx::FindWindowRecord(m_hWnd);
    if (record != nullptr && (record->opening || record->inModalRun) && !m_bEnded) {
        m_nModalResult = IDCANCEL;
    }
    return CWnd::DestroyWindow();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = true;
    afx::backend::EndModal(m_hWnd);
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
    if (message == WM_INITDIALOG) {
        return OnInitDialog();
    }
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
