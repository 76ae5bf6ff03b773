#pragma once

// A control of a dialog template, written with its arguments in the order of a
// resource script's control line: identifier, class, text, position, size,
// style. The program's controls carry no extended style and no help
// identifier; titleOrdinal names the icon of an icon static.

#include "platform/vocabulary/Resources.h"

constexpr DialogItemTemplate DialogControl(int id, WORD windowClass, const char* text, short x,
                                           short y, short cx, short cy, DWORD style,
                                           WORD titleOrdinal = 0) {
    return {style, 0, x, y, cx, cy, id, windowClass, text, titleOrdinal, 0};
}
