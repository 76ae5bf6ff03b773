#pragma once

// The program's main dialog as the behaviour tables drive it: its caption and
// its edit boxes, read and typed through the driver.

#include <string>
#include <vector>

#include "resources/Resource.h"
#include "tests/support/Driver.h"

namespace behaviour {

inline const std::string kMainCaption = "Orvelin";

// The boxes in the order of the exchange: the seven inputs, then the turns.
inline constexpr int kBoxIds[] = {IDC_VOLTAGE,     IDC_FREQUENCY,      IDC_FLUX_DENSITY,
                                  IDC_WAVE_FACTOR, IDC_OUTER_DIAMETER, IDC_INNER_DIAMETER,
                                  IDC_HEIGHT,      IDC_TURNS};

// Types the texts into the boxes, the first text into the first box.
inline void TypeIntoBoxes(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        drive::Type(kBoxIds[i], texts[i]);
    }
}

// The boxes' texts, in the order of the exchange.
inline std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (int id : kBoxIds) {
        texts.push_back(drive::Text(id));
    }
    return texts;
}

}  // namespace behaviour
