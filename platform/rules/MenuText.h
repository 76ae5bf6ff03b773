#pragma once

// A menu entry's text, as menus hold it ("关闭(&C)\tAlt+F4"): its name, in
// which '&' marks the mnemonic, and after a tab the text of its shortcut,
// which a menu shows aside. What a screen reader reads as the entry's name
// is the name alone; the shortcut is the entry's shortcut.

#include <string_view>

namespace afx {

struct MenuText {
    std::string_view name;
    std::string_view shortcut;  // empty for an entry without one
};

inline MenuText SplitMenuText(std::string_view text) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, tab), text.substr(tab + 1)};
}

}  // namespace afx
