// A map that names its own class as its base would chain to itself, and a
// message no row takes would be looked for forever: it must be refused.

#include "platform/core/Wnd.h"

class CNamesItselfAsBase : public CWnd {
public:
    DECLARE_MESSAGE_MAP()
};

#ifdef ORVELIN_CORRECT_FORM
BEGIN_MESSAGE_MAP(CNamesItselfAsBase, CWnd)
#else
BEGIN_MESSAGE_MAP(CNamesItselfAsBase, CNamesItselfAsBase)
#endif
END_MESSAGE_MAP()
