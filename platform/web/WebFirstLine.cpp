// The page cuts a text pasted or dropped into an edit box at its first line
// break by the platform's own rule: this is the rule, exported to it.

#include <emscripten.h>

#include <string_view>

#include "platform/rules/SingleLineText.h"

extern "C" EMSCRIPTEN_KEEPALIVE int orvelin_first_line_length(const char* text, int length) {
    const std::string_view whole(text, static_cast<std::size_t>(length));
    return static_cast<int>(afx::FirstLine(whole).size());
}
