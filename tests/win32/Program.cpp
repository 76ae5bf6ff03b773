/*
 * Starts the program inside the test process and looks up the identifiers and texts the window
 * tests compare against. The captions and the menu entry come from the same resource tables the
 * program is run with, so the tests follow a change there without repeating it.
 */
#include "tests/win32/Program.h"

#include "dialogs/OrvelinDlg.h"
#include "platform/core/WinApp.h"
#include "platform/rules/PlatformTexts.h"
#include "platform/start/AppModule.h"
#include "platform/vocabulary/Resources.h"
#include "resources/Resource.h"

namespace program {

int Run() {
    // Static, so the name outlives this call; the array's closing null follows the convention of
    // main.
    static char name[] = "orvelin.exe";
    char* argv[] = {name, nullptr};
    return afx::RunProgram(&g_programResources, 1, argv);
}

const Ids& ControlIds() {
    static const Ids ids{IDC_SHOW_HELP,
                         IDCANCEL,
                         IDC_CALCULATE,
                         IDC_TURNS,
                         {IDC_VOLTAGE, IDC_FREQUENCY, IDC_FLUX_DENSITY, IDC_WAVE_FACTOR,
                          IDC_OUTER_DIAMETER, IDC_INNER_DIAMETER, IDC_HEIGHT},
                         IDM_ABOUTBOX};
    return ids;
}

std::string MainCaption() {
    return AfxFindDialogTemplate(&g_programResources, IDD_ORVELIN_DIALOG)->caption;
}

std::string AboutCaption() {
    return AfxFindDialogTemplate(&g_programResources, IDD_ABOUTBOX)->caption;
}

std::string AboutEntryText() {
    return AfxFindStringResource(&g_programResources, IDS_ABOUTBOX)->text;
}

std::string HelpText() {
    return COrvelinDlg::kHelpText;
}

std::string NoHelpFileText() {
    return afx::texts::kNoHelpFile;
}

std::string ApplicationName() {
    CWinApp* app = AfxGetApp();
    // Empty while there is no application object or it has no name.
    return app && app->m_pszAppName ? app->m_pszAppName : "";
}

}  // namespace program
