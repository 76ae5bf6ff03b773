#pragma once

// The text form of the numbers that dialog data exchange moves between
// fields and edit boxes. Independent of the process locale.

#include <string>
#include <string_view>

namespace afx {

// Reads the whole of a UTF-8 text as one number and rounds it to the nearest
// binary32. Returns false and leaves value untouched when the text is not a
// number.
bool ParseFloat(std::string_view text, float& value) noexcept;

// The shortest text that ParseFloat reads back to exactly the same value.
std::string FormatFloat(float value);

}  // namespace afx
