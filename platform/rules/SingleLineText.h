#pragma once

// A single-line edit box never holds a line break. Text that is pasted,
// dropped or set into one keeps what stands before its first line break (CR,
// LF or CR LF) and loses the rest, as the classic single-line edit control
// cuts it: "310\n50" goes in as "310". Only the text going in is cut, and
// it goes in at the cursor as usual; what the box held stays.

#include <string_view>

namespace afx {

// The part of the text before its first CR or LF; all of it when it holds
// neither. In UTF-8 and UTF-16 neither unit is ever part of another
// character, so the cut never splits one.
std::string_view FirstLine(std::string_view text) noexcept;
std::u16string_view FirstLine(std::u16string_view text) noexcept;
std::wstring_view FirstLine(std::wstring_view text) noexcept;

}  // namespace afx
