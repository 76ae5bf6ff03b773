// A row names its handler's form exactly: a noexcept handler is another form
// and must be refused with its own message.

#include "platform/core/Wnd.h"

class CClickNoexcept : public CWnd {
public:
#ifdef ORVELIN_CORRECT_FORM
    void OnClicked();
#else
    void OnClicked() noexcept;
#endif

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickNoexcept, CWnd)
    ON_BN_CLICKED(7, &CClickNoexcept::OnClicked)
END_MESSAGE_MAP()
