#include "app/Orvelin.h"

#include "dialogs/OrvelinDlg.h"

BEGIN_MESSAGE_MAP(COrvelinApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

COrvelinApp::COrvelinApp() : CWinApp(nullptr) {}

COrvelinApp theApp;

// The modal run of the main dialog is the program's whole working life:
// FALSE tells the platform to end the application without a message loop.
BOOL COrvelinApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();

    COrvelinDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    return FALSE;
}
