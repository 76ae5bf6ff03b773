#pragma once

#include "platform/core/Wnd.h"

// A dialog built from a template in the resources and run modally.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Creates the window from the template (OnInitDialog runs during the
    // creation), runs until EndDialog and destroys the window. Returns the
    // code given to EndDialog, IDCANCEL when the window was destroyed before
    // any was given, or -1 when the window could not be created.
    virtual INT_PTR DoModal();

    // Called once the window and its controls exist, before the dialog is
    // shown. The base writes the fields into the controls. TRUE gives the
    // first tab stop the focus.
    virtual BOOL OnInitDialog();

    void EndDialog(int nResult);
    BOOL OnCmdMsg(UINT nID, int nCode) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // While the modal run is on the stack it still uses the window: destroying
    // it then ends the run, and DoModal destroys the window once the run is
    // over.
    BOOL DestroyWindow() override;

    virtual void OnOK();
    virtual void OnCancel();

    // The identifier of the template the dialog is built from.
    UINT TemplateId() const { return m_nIDTemplate; }

protected:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    int m_nModalResult = -1;
    bool m_bEnded = false;

    DECLARE_MESSAGE_MAP()
};
