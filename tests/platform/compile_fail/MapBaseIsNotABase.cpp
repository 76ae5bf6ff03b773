// The class a map names as its base must be a base of the class: the rows of
// the named map call their handlers on this class's objects, so an unrelated
// class that has a map of its own must be refused.

#include "platform/core/Dialog.h"
#include "platform/core/WinApp.h"

class CNamesAnUnrelatedBase : public CDialog {
public:
    CNamesAnUnrelatedBase() : CDialog(1) {}

    DECLARE_MESSAGE_MAP()
};

#ifdef ORVELIN_CORRECT_FORM
BEGIN_MESSAGE_MAP(CNamesAnUnrelatedBase, CDialog)
#else
BEGIN_MESSAGE_MAP(CNamesAnUnrelatedBase, CWinApp)
#endif
END_MESSAGE_MAP()
