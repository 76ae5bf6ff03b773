#pragma once

// The controls of a dialog window of whichever backend a driver drives.

#include <vector>

#include "platform/Backend.h"

namespace testsupport {

// In template order; none for a null dialog.
inline std::vector<afx::backend::Window*> ControlsOf(afx::backend::Window* dialog) {
    std::vector<afx::backend::Window*> controls;
    for (std::size_t i = 0; dialog != nullptr; ++i) {
        afx::backend::Window* control = afx::backend::ControlAt(dialog, i);
        if (control == nullptr) {
            break;
        }
        controls.push_back(control);
    }
    return controls;
}

}  // namespace testsupport
