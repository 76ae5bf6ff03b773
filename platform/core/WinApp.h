#pragma once

#include <string>

#include "platform/core/CmdTarget.h"

class CWnd;

// The application: one object per program, built before the program starts
// and found through AfxGetApp.
class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs the message loop until the main window has gone.
    virtual int Run();

    // The icon group with this identifier from the resources, or null.
    HICON LoadIcon(UINT nIDResource) const;
    // Kept for the program's sake; widgets have their own look here.
    BOOL Enable3dControls();

    // The platform's help command: the program has no help file of its own.
    void OnHelp();

    // The main window, while it exists; cleared when its window or its
    // object ends.
    CWnd* m_pMainWnd = nullptr;
    // The name shown where the platform shows one (message box captions).
    LPCTSTR m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWDEFAULT;

    DECLARE_MESSAGE_MAP()

private:
    std::string m_appName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The application's main routine: initialises the platform, calls
// InitInstance of the one application, runs its message loop when that
// returns TRUE and returns the exit status.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

// Support for controls hosted from other components: nothing here needs it.
void AfxEnableControlContainer(void* pManager = nullptr);

// A message box owned by the main window, captioned with the program's name.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK);

// The program's entry point, which the platform's start-up calls.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nShowCmd);
