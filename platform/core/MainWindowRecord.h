#pragma once

// The application's record of its main window (CWinApp::m_pMainWnd). The
// program sets it; the application alone clears it, told by the window
// classes whenever the object or its window goes. An object can go without
// ever having had a window (its dialog's modal run failed), so the record
// cannot rely on the window's end alone. Kept with the application object
// (WinApp.cpp), which the record is part of.

class CWnd;

namespace afx {

// The object or its window has gone: if it is the main window, forget it,
// and end the message loop that runs until the main window goes.
void MainWindowGone(const CWnd& object);

// The dialog's modal run could not create its window. If it is the main
// window, the program could not show anything: AfxWinMain then ends with a
// failing exit status.
void ModalRunFailed(const CWnd& dialog);
// Whether that happened since the last ForgetMainWindowFailure.
bool MainWindowFailed();
void ForgetMainWindowFailure();

// Runs the message loop until the main window goes.
void RunUntilMainWindowGoes();

}  // namespace afx
