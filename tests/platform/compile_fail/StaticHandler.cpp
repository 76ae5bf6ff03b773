// A handler is called on the object the message is for: a static member
// function, which has no object, must be refused.

#include "platform/core/Wnd.h"

class CStaticClick : public CWnd {
public:
#ifdef ORVELIN_CORRECT_FORM
    void OnClicked();
#else
    static void OnClicked();
#endif

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CStaticClick, CWnd)
    ON_BN_CLICKED(7, &CStaticClick::OnClicked)
END_MESSAGE_MAP()
