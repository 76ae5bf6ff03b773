// A row may name a handler of its own class or of a base, never one of an
// unrelated class, even one with the same form and the same root.

#include "platform/core/Wnd.h"

class CUnrelated : public CWnd {
public:
    void OnClicked();
};

class CNamesAnotherClass : public CWnd {
public:
    void OnClicked();

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNamesAnotherClass, CWnd)
#ifdef ORVELIN_CORRECT_FORM
    ON_BN_CLICKED(7, &CNamesAnotherClass::OnClicked)
#else
    ON_BN_CLICKED(7, &CUnrelated::OnClicked)
#endif
END_MESSAGE_MAP()
