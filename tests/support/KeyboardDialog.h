#pragma once

// The main dialog's template under a dialog of the tests' own, which records
// the clicks of its Help and Calculate buttons: for the tests of the dialog
// keyboard, which must see where a key went without the program's handlers.

#include <vector>

#include "platform/core/Dialog.h"

namespace testsupport {

class CKeyboardDialog : public CDialog {
public:
    CKeyboardDialog();

    std::vector<int> clicks;

protected:
    void OnHelpButton();
    void OnCalculateButton();

    DECLARE_MESSAGE_MAP()
};

}  // namespace testsupport
