// A click handler returns nothing; one that returns a value must be refused.

#include "platform/core/Wnd.h"

class CClickReturnsAValue : public CWnd {
public:
#ifdef ORVELIN_CORRECT_FORM
    void OnClicked();
#else
    int OnClicked();
#endif

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickReturnsAValue, CWnd)
    ON_BN_CLICKED(7, &CClickReturnsAValue::OnClicked)
END_MESSAGE_MAP()
