// A row names its handler's form exactly: a const handler is another form
// and must be refused with its own message.

#include "platform/core/Wnd.h"

class CPaintsConst : public CWnd {
public:
#ifdef ORVELIN_CORRECT_FORM
    void OnPaint();
#else
    void OnPaint() const;
#endif

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintsConst, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()
