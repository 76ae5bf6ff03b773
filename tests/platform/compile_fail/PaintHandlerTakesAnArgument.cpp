// ON_WM_PAINT names a handler with no arguments; one that takes an argument
// must be refused.

#include "platform/core/Wnd.h"

class CPaintsWithAnArgument : public CWnd {
public:
#ifdef ORVELIN_CORRECT_FORM
    void OnPaint();
#else
    void OnPaint(int);
#endif

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintsWithAnArgument, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()
