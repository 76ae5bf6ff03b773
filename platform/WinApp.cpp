#include "platform/WinApp.h"

#include <string>
#include <string_view>

#include "platform/Backend.h"
#include "platform/Diagnostics.h"
#include "platform/LoadedIcons.h"
#include "platform/MainWindowRecord.h"
#include "platform/MessageBoxes.h"
#include "platform/PlatformTexts.h"
#include "platform/Resources.h"
#include "platform/Wnd.h"

namespace {

CWinApp* g_application = nullptr;
const char* g_programPath = "orvelin";
// Set when the main window's modal run could not create its window.
bool g_mainWindowFailed = false;
// While CWinApp::Run runs the event loop, which the main window's end quits.
bool g_eventLoopRunning = false;

// The window system's session for one run of AfxWinMain; the icons made in
// it go with it.
class SessionScope {
public:
    SessionScope() = default;
    ~SessionScope() {
        afx::backend::EndSession();
        afx::ForgetLoadedIcons();
    }
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;
};

// The last part of a path.
std::string_view LastPart(std::string_view path) {
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    return path;
}

// The name a program goes by when it gives none: the name of its executable
// as the version record names it, without the extension, or else the name
// it was started by.
std::string DefaultApplicationName(HINSTANCE module) {
    std::string_view name;
    if (module != nullptr && module->version != nullptr) {
        for (const VersionString& entry : module->version->strings) {
            if (std::string_view(entry.key) == "OriginalFilename") {
                name = entry.value;
            }
        }
    }
    if (name.empty()) {
        name = LastPart(g_programPath);
    }
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) {
    if (lpszAppName != nullptr) {
        m_appName = lpszAppName;
        m_pszAppName = m_appName.c_str();
    }
    g_application = this;
}

CWinApp::~CWinApp() {
    if (g_application == this) {
        g_application = nullptr;
    }
}

BOOL CWinApp::InitApplication() {
    if (m_pszAppName == nullptr) {
        m_appName = DefaultApplicationName(m_hInstance ? m_hInstance : AfxGetResourceHandle());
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
        g_eventLoopRunning = true;
        afx::backend::RunEventLoop();
        g_eventLoopRunning = false;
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
    if (!afx::backend::StartSession(g_programPath, failure)) {
        afx::ReportNoDisplay(failure);
        return afx::kNoWindowExitStatus;
    }
    SessionScope session;
    if (hInstance != nullptr) {
        AfxSetResourceHandle(hInstance);
    }
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    g_mainWindowFailed = false;
    int status = 0;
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
    return g_mainWindowFailed ? afx::kNoWindowExitStatus : status;
}

void afx::MainWindowGone(const CWnd& object) {
    if (g_application == nullptr || g_application->m_pMainWnd != &object) {
        return;
    }
    g_application->m_pMainWnd = nullptr;
    if (g_eventLoopRunning) {
        afx::backend::QuitEventLoop(0);
    }
}

void afx::ModalRunFailed(const CWnd& dialog) {
    if (AfxGetMainWnd() == &dialog) {
        g_mainWindowFailed = true;
    }
}

std::string_view afx::ProgramName() {
    return LastPart(g_programPath);
}

void afx::SetProgramPath(const char* path) {
    if (path != nullptr && *path != '\0') {
        g_programPath = path;
    }
}
