#include "platform/core/MainWindowRecord.h"

#include "platform/Backend.h"
#include "platform/core/WinApp.h"

namespace {

// Set when the main window's modal run could not create its window.
bool g_mainWindowFailed = false;
// While RunUntilMainWindowGoes runs the event loop.
bool g_eventLoopRunning = false;

}  // namespace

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
