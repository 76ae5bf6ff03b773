#pragma once

#include "platform/Wnd.h"

// A dialog built from a template in the resources and run modally.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the window from the template, calls OnInitDialog, runs until
    // EndDialog and destroys the window. Returns the code given to EndDialog,
    // or -1 when the window could not be created.
    virtual INT_PTR DoModal();

    // Called once the window and its controls exist, before the dialog is
    // shown. The base writes the fields into the controls. TRUE gives the
    // first tab stop the focus.
    virtual BOOL OnInitDialog();

    void EndDialog(int nResult);
    BOOL OnCmdMsg(UINT nID, int nCode) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void OnOK();
    virtual void OnCancel();

protected:
    UINT m_nIDHelp;
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    int m_nModalResult = -1;
    bool m_bEnded = false;

    DECLARE_MESSAGE_MAP()
};
