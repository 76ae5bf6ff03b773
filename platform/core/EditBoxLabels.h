#pragma once

// Which static text labels each edit box of a dialog template: the lowest
// static above the box that shares part of its width. Assistive technology
// announces the box by that text.

#include <cstddef>
#include <vector>

#include "platform/Backend.h"
#include "platform/vocabulary/ResourceData.h"

namespace afx {

struct EditBoxLabel {
    std::size_t edit;   // index of the edit box in the template
    std::size_t label;  // index of its static text
};

// In template order of the edit boxes; a box without a label is left out.
std::vector<EditBoxLabel> EditBoxLabels(const DialogTemplate& dialogTemplate);

// Names every labelled edit box of a dialog that the backend has built from
// this template.
void NameEditBoxesByLabels(afx::backend::Window* dialog, const DialogTemplate& dialogTemplate);

}  // namespace afx
