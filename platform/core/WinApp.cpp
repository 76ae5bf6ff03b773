/*
 * Runs the program from session start to exit status around one registered application object.
 * That object must be constructed before AfxWinMain, which finds it through AfxGetApp, opens the
 * window session, then calls InitApplication, InitInstance and Run, or ExitInstance directly when
 * either initializer returns FALSE. The functions at the end are told when the main window goes or
 * its modal run fails; through the file's flags they stop the event loop and replace the exit
 * status.
 */
#include "platform/core/WinApp.h"

#include <string>

#include "platform/Backend.h"
#include "platform/core/DefaultApplicationName.h"
#include "platform/core/LoadedIcons.h"
#include "platform/core/MainWindowRecord.h"
#include "platform/core/MessageBoxes.h"
#include "platform/core/SessionScope.h"
#include "platform/core/Wnd.h"
#include "platform/helpers/Diagnostics.h"
#include "platform/helpers/ProgramPath.h"
#include "platform/rules/PlatformTexts.h"
#include "platform/vocabulary/Resources.h"

namespace {

CWinApp* g_application = nullptr;
// Set when the main window's modal run could not create its window.
bool g_mainWindowFailed = false;
// While RunUntilMainWindowGoes runs the event loop.
bool g_eventLoopRunning = false;

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) {
    if (lpszAppName != nullptr) {
        m_appName = lpszAppName;
        // Points into m_appName's own buffer, so a later change to m_appName must set this pointer
        // again.
        m_pszAppName = m_appName.c_str();
    }
    g_application = this;
}

CWinApp::~CWinApp() {
    // A later application object may have taken the registration: with A made before B, destroying
    // A leaves B registered.
    if (g_application == this) {
        g_application = nullptr;
    }
}

BOOL CWinApp::InitApplication() {
    if (m_pszAppName == nullptr) {
        // Chosen here and not in the constructor because AfxWinMain sets m_hInstance only just
        // before this call.
        m_appName = afx::DefaultApplicationName(m_hInstance ? m_hInstance : AfxGetResourceHandle());
        m_pszAppName = m_appName.c_str();
    }
    return TRUE;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

int CWinApp::Run() {
    // The loop runs until the main window goes (afx::MainWindowGone).
    if (m_pMainWnd != nullptr) {
        // Skipped without a main window, since MainWindowGone would then never match a window and
        // end the loop.
        afx::RunUntilMainWindowGoes();
    }
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return afx::LoadedIcon(AfxGetResourceHandle(), nIDResource);
}

BOOL CWinApp::Enable3dControls() {
    return TRUE;
}

void CWinApp::OnHelp() {
    AfxMessageBox(afx::texts::kNoHelpFile, MB_OK | MB_ICONEXCLAMATION);
}

CWinApp* AfxGetApp() {
    return g_application;
}

CWnd* AfxGetMainWnd() {
    return g_application ? g_application->m_pMainWnd : nullptr;
}

void AfxEnableControlContainer(void*) {}

int AfxMessageBox(LPCTSTR lpszText, UINT nType) {
    CWnd* mainWindow = AfxGetMainWnd();
    const char* caption =
        g_application && g_application->m_pszAppName ? g_application->m_pszAppName : "";
    return afx::ShowMessageBox(mainWindow ? mainWindow->m_hWnd : nullptr, lpszText, caption, nType);
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return -1;
    }
    std::string failure;
    if (!afx::backend::StartSession(afx::ProgramPath(), failure)) {
        afx::ReportNoDisplay(failure);
        return afx::kNoWindowExitStatus;
    }
    // Declared only after StartSession has succeeded; from here on, each return ends the session.
    afx::SessionScope session;
    if (hInstance != nullptr) {
        AfxSetResourceHandle(hInstance);
    }
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    // Clears what an earlier run in the same process may have left, which would otherwise override
    // this run's status.
    afx::ForgetMainWindowFailure();
    int status = 0;
    // A FALSE from InitInstance is no error in itself: the status is still ExitInstance's, 0 by
    // default.
    if (!app->InitApplication() || !app->InitInstance()) {
        if (app->m_pMainWnd != nullptr) {
            app->m_pMainWnd->DestroyWindow();
        }
        status = app->ExitInstance();
    } else {
        status = app->Run();
    }
    // The program consults no result of its main dialog's run: a run that
    // showed nothing must not end as a normal close does.
    return afx::MainWindowFailed() ? afx::kNoWindowExitStatus : status;
}

// The application's record of its main window (MainWindowRecord.h).

void afx::MainWindowGone(const CWnd& object) {
    CWinApp* application = AfxGetApp();
    if (application == nullptr || application->m_pMainWnd != &object) {
        return;
    }
    application->m_pMainWnd = nullptr;
    if (g_eventLoopRunning) {
        afx::backend::QuitEventLoop(0);
    }
}

void afx::ModalRunFailed(const CWnd& dialog) {
    // Compares with the registered main window, so it must be called before MainWindowGone clears
    // that pointer.
    if (AfxGetMainWnd() == &dialog) {
        g_mainWindowFailed = true;
    }
}

void afx::ForgetMainWindowFailure() {
    g_mainWindowFailed = false;
}

bool afx::MainWindowFailed() {
    return g_mainWindowFailed;
}

void afx::RunUntilMainWindowGoes() {
    g_eventLoopRunning = true;
    afx::backend::RunEventLoop();
    g_eventLoopRunning = false;
}
