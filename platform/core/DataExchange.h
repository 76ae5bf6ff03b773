#pragma once

#include "platform/vocabulary/WinTypes.h"

class CWnd;

// One pass of dialog data exchange, in one direction. A control that cannot
// be read does not stop the pass: the first such control is remembered, and
// UpdateData reports it once the pass is over.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls to fields
    CWnd* m_pDlgWnd;

    // The control with this identifier, or null when the dialog has none
    // (which is reported on standard error).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);

    // Records that the control last prepared could not be read, with the
    // prompt that tells the user why.
    void Fail(const char* prompt);

    bool Failed() const { return m_hWndFailed != nullptr; }
    HWND FailedControl() const { return m_hWndFailed; }
    const char* FailurePrompt() const { return m_failurePrompt; }

private:
    HWND m_hWndLastControl = nullptr;
    HWND m_hWndFailed = nullptr;
    const char* m_failurePrompt = nullptr;
};

// Exchanges a float with an edit box. Reading: TRUE when the box held a
// number; otherwise the field keeps its value and the exchange records the
// failure.
BOOL DDX_Text(CDataExchange* pDX, int nIDC, float& value);

// Binds a control object to the control with this identifier.
BOOL DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
