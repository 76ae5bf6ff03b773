/*
 * Pairs edit boxes with static texts by comparing template rectangles, then gives each paired box
 * its static's text as accessible name. The pairs hold item indexes, which also select the
 * backend's controls, so those must follow the template's order.
 */
#include "platform/core/EditBoxLabels.h"

#include "platform/Backend.h"
#include "platform/rules/MnemonicText.h"
#include "platform/vocabulary/WinTypes.h"

namespace afx {

std::vector<EditBoxLabel> EditBoxLabels(const DialogTemplate& dialogTemplate) {
    const auto& items = dialogTemplate.items;
    std::vector<EditBoxLabel> labels;
    for (std::size_t e = 0; e < items.size(); ++e) {
        const DialogItemTemplate& edit = items[e];
        if (edit.windowClass != kEditClass) {
            continue;
        }
        // One past the last index stands for no label found yet.
        std::size_t best = items.size();
        for (std::size_t s = 0; s < items.size(); ++s) {
            const DialogItemTemplate& label = items[s];
            // Touching edges do not count: a static from x 10 to 50 shares nothing with a box
            // starting at 50.
            const bool overlaps = label.x < edit.x + edit.cx && edit.x < label.x + label.cx;
            if (label.windowClass != kStaticClass || !overlaps || label.y + label.cy > edit.y) {
                continue;
            }
            // The strict comparison keeps the earlier static when two end at the same height.
            if (best == items.size() || label.y + label.cy > items[best].y + items[best].cy) {
                best = s;
            }
        }
        if (best != items.size()) {
            labels.push_back({e, best});
        }
    }
    return labels;
}

void NameEditBoxesByLabels(backend::Window* dialog, const DialogTemplate& dialogTemplate) {
    for (const EditBoxLabel& pair : EditBoxLabels(dialogTemplate)) {
        const DialogItemTemplate& label = dialogTemplate.items[pair.label];
        backend::SetAccessibleName(backend::ControlAt(dialog, pair.edit),
                                   StaticDisplayText(label.text ? label.text : "", label.style),
                                   backend::ControlAt(dialog, pair.label));
    }
}

}  // namespace afx
