#pragma once

// The parts of the dialog templates that tests write for themselves: a modal
// dialog in the program's font, and edit boxes in the program's style, so
// that a test's dialog differs from the program's only where the test says.

#include <span>

#include "platform/vocabulary/ResourceData.h"
#include "platform/vocabulary/WinTypes.h"

namespace testsupport {

inline constexpr DWORD kTestEditStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;

// An edit box at the dialog's left edge, 14 dialog units high.
constexpr DialogItemTemplate TestEditBox(int id, short y, short width) {
    return {kTestEditStyle, 0, 5, y, width, 14, id, kEditClass, "", 0, 0};
}

// A modal dialog with a caption and a system menu, in 9-point "宋体".
constexpr DialogTemplate TestDialogTemplate(const char* caption, short width, short height,
                                            std::span<const DialogItemTemplate> items) {
    return {false,  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
            0,      0,
            0,      width,
            height, caption,
            9,      FW_DONTCARE,
            FALSE,  DEFAULT_CHARSET,
            "宋体", 0,
            items};
}

}  // namespace testsupport
