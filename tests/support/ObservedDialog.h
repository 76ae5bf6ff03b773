#pragma once

// The program's main dialog as the window-behaviour tests watch it: its icon
// opened to them, and the check that something left its figures alone.

#include <gtest/gtest.h>

#include "dialogs/OrvelinDlg.h"

namespace testsupport {

class ObservedDialog : public COrvelinDlg {
public:
    using COrvelinDlg::m_hIcon;
};

// Every figure is still the 0 it was constructed with: nothing was read from
// the boxes into the dialog.
inline void ExpectFieldsUntouched(const COrvelinDlg& dialog) {
    for (float field :
         {dialog.m_fVoltage, dialog.m_fFrequency, dialog.m_fFluxDensity, dialog.m_fWaveFactor,
          dialog.m_fOuterDiameter, dialog.m_fInnerDiameter, dialog.m_fHeight, dialog.m_fTurns}) {
        EXPECT_EQ(field, 0.0f);
    }
}

}  // namespace testsupport
