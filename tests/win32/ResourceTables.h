#pragma once

// What the program's resource tables say its executable must hold, for the
// tests that read the compiled resources back. Declared without the
// platform's headers, whose Win32-like names clash with <windows.h>.

#include <cstdint>
#include <string>
#include <vector>

namespace tables {

struct ResourceName {
    std::uint16_t type;
    std::uint16_t id;
    std::uint16_t language;
    auto operator<=>(const ResourceName&) const = default;
};

// Every resource the executable must hold, and nothing else, sorted: the
// icon images, the icon group, the dialog templates, the string table's
// blocks and the version record.
std::vector<ResourceName> ExpectedResources();

struct DialogWords {
    std::uint16_t id;
    std::uint16_t language;
    std::vector<std::uint16_t> asWritten;  // the template as the table gives it
    std::vector<std::uint16_t> hidden;     // and without WS_VISIBLE, as a dialog is built
    std::vector<std::uint16_t> built;      // what the Win32 backend builds the dialog from
};
std::vector<DialogWords> Dialogs();

struct TableString {
    std::uint32_t id;
    std::uint16_t language;
    std::string text;
};
std::vector<TableString> Strings();

}  // namespace tables
