#include "platform/core/DataExchange.h"

#include <string>
#include <utility>

#include "platform/Backend.h"
#include "platform/core/Dialog.h"
#include "platform/core/NumberText.h"
#include "platform/core/WindowTable.h"
#include "platform/core/Wnd.h"
#include "platform/helpers/Diagnostics.h"
#include "platform/rules/PlatformTexts.h"

namespace {

// A control that the exchange names and the dialog lacks is the program's
// mistake, which the user cannot mend: the pass goes on without it, and
// the developer is told.
void ReportMissingControl(const CWnd* dialog, int id) {
    std::string what = "control not found in dialog";
    if (const auto* templated = dynamic_cast<const CDialog*>(dialog)) {
        what += ' ';
        what += std::to_string(templated->TemplateId());
    }
    afx::ReportFailure(what, id);
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int nIDC) {
    m_hWndLastControl = m_pDlgWnd ? m_pDlgWnd->GetDlgItemHandle(nIDC) : nullptr;
    if (m_hWndLastControl == nullptr) {
        ReportMissingControl(m_pDlgWnd, nIDC);
    }
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    return PrepareCtrl(nIDC);
}

void CDataExchange::Fail(const char* prompt) {
    if (m_hWndFailed == nullptr) {
        m_hWndFailed = m_hWndLastControl;
        m_failurePrompt = prompt;
    }
}

BOOL DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    HWND edit = pDX->PrepareEditCtrl(nIDC);
    if (edit == nullptr) {
        return FALSE;
    }
    if (!pDX->m_bSaveAndValidate) {
        afx::backend::WriteText(edit, afx::FormatFloat(value));
        return TRUE;
    }
    if (afx::ParseFloat(afx::backend::ReadText(edit), value)) {
        return TRUE;
    }
    pDX->Fail(afx::texts::kNotANumber);
    return FALSE;
}

BOOL DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr) {
        return TRUE;
    }
    if (pDX->PrepareCtrl(nIDC) == nullptr) {
        return FALSE;
    }
    return rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}

// The window's side of the exchange, beside the exchange itself: one pass,
// and the report of the first control that could not be read.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    afx::WindowRecord* record = afx::FindWindowRecord(m_hWnd);
    CDataExchange exchange(this, bSaveAndValidate);
    if (bSaveAndValidate && record != nullptr) {
        record->rejectedControl = nullptr;
    }
    DoDataExchange(&exchange);
    if (!bSaveAndValidate) {
        // The box just reported as unreadable shows its field now; it stays
        // selected, for the user to type over.
        record = afx::FindWindowRecord(m_hWnd);
        if (record != nullptr && record->rejectedControl != nullptr) {
            afx::backend::SelectAllText(std::exchange(record->rejectedControl, nullptr));
        }
    }
    if (!exchange.Failed()) {
        return TRUE;
    }
    MessageBox(exchange.FailurePrompt(), nullptr, MB_OK | MB_ICONEXCLAMATION);
    afx::backend::FocusControl(exchange.FailedControl());
    afx::backend::SelectAllText(exchange.FailedControl());
    if (bSaveAndValidate) {
        if (afx::WindowRecord* after = afx::FindWindowRecord(m_hWnd)) {
            after->rejectedControl = exchange.FailedControl();
        }
    }
    return FALSE;
}
