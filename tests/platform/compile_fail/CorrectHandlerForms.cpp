// Every row macro with the handler form it names, including handlers that a
// base class declares: this must compile without a warning.

#include "platform/core/Dialog.h"
#include "platform/core/WinApp.h"

class CAllForms : public CDialog {
public:
    CAllForms() : CDialog(1) {}

protected:
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnClose();
    void OnClicked();
    void OnCommand5();

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAllForms, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_CLOSE()
    ON_BN_CLICKED(7, &CAllForms::OnClicked)
    ON_COMMAND(5, &CAllForms::OnCommand5)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    AFX_MSG_ENTRY(WM_COMMAND, 0, 200, 209, AfxSig::vv, &CAllForms::OnCommand5)
END_MESSAGE_MAP()

// Inherited handlers, named through the class itself and through its base.
class CInherits : public CAllForms {
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CInherits, CAllForms)
    ON_WM_PAINT()
    ON_COMMAND(IDCANCEL, &CInherits::OnCancel)
END_MESSAGE_MAP()

class CApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()
