// The page cuts a text pasted or dropped into an edit box at its first line
// break, and takes it whole or not at all within the box's length limit, by
// the platform's own rules: these are the rules, exported to it.

#include <emscripten.h>

#include <string_view>

#include "platform/rules/EditBoxLength.h"
#include "platform/rules/SingleLineText.h"

extern "C" EMSCRIPTEN_KEEPALIVE int orvelin_first_line_length(const char* text, int length) {
    const std::string_view whole(text, static_cast<std::size_t>(length));
    return static_cast<int>(afx::FirstLine(whole).size());
}

extern "C" EMSCRIPTEN_KEEPALIVE int orvelin_edit_box_limit() {
    return static_cast<int>(afx::kEditBoxLimit);
}

// Lengths in UTF-16 units, as an input element counts them.
extern "C" EMSCRIPTEN_KEEPALIVE int orvelin_fits_in_edit_box(int length, int selected,
                                                             int incoming) {
    return afx::FitsInEditBox(static_cast<std::size_t>(length), static_cast<std::size_t>(selected),
                              static_cast<std::size_t>(incoming))
               ? 1
               : 0;
}
