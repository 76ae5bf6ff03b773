/*
 * Message-map entries route each button's click notification to a handler that only appends the
 * control's ID to clicks, so the vector keeps both order and repeats.
 */
#include "tests/support/KeyboardDialog.h"

#include "resources/Resource.h"

namespace testsupport {

BEGIN_MESSAGE_MAP(CKeyboardDialog, CDialog)
    ON_BN_CLICKED(IDC_SHOW_HELP, &CKeyboardDialog::OnHelpButton)
    ON_BN_CLICKED(IDC_CALCULATE, &CKeyboardDialog::OnCalculateButton)
END_MESSAGE_MAP()

CKeyboardDialog::CKeyboardDialog() : CDialog(IDD_ORVELIN_DIALOG) {}

void CKeyboardDialog::OnHelpButton() {
    clicks.push_back(IDC_SHOW_HELP);
}

void CKeyboardDialog::OnCalculateButton() {
    clicks.push_back(IDC_CALCULATE);
}

}  // namespace testsupport
