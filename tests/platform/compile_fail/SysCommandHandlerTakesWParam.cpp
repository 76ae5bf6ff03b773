// The system-command handler takes a UINT and an LPARAM; a second argument
// of another integer type (the unsigned WPARAM) must be refused rather than
// converted.

#include "platform/core/Wnd.h"

class CSysCommandTakesWParam : public CWnd {
public:
#ifdef ORVELIN_CORRECT_FORM
    void OnSysCommand(UINT nID, LPARAM lParam);
#else
    void OnSysCommand(UINT nID, WPARAM wParam);
#endif

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSysCommandTakesWParam, CWnd)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()
