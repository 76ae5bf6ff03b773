/*
 * Turns the program's resource tables into plain values that can be compared with an executable's
 * compiled resources. Names, dialog templates and strings are gathered separately, each from
 * g_programResources, and the templates pass through the same serialiser the in-memory form uses.
 */
#include "tests/win32/ResourceTables.h"

#include <algorithm>

#include "platform/vocabulary/Resources.h"
#include "platform/win32/Win32CompiledResources.h"
#include "platform/win32/Win32InMemoryTemplate.h"
#include "resources/Resource.h"
#include "tests/resources/ResourceTypes.h"

namespace tables {

namespace {

using namespace resource_types;
constexpr std::uint16_t kVersionId = 1;

}  // namespace

std::vector<ResourceName> ExpectedResources() {
    const ResourceModule& module = g_programResources;
    std::vector<ResourceName> names;
    for (const IconImageResource& image : module.iconImages) {
        names.push_back({kIcon, static_cast<std::uint16_t>(image.id), image.language});
    }
    for (const IconGroupResource& group : module.iconGroups) {
        names.push_back({kIconGroup, static_cast<std::uint16_t>(group.id), group.language});
    }
    for (const DialogResource& dialog : module.dialogs) {
        names.push_back({kDialog, static_cast<std::uint16_t>(dialog.id), dialog.language});
    }
    for (const StringResource& string : module.strings) {
        // Windows compiles strings in blocks of sixteen, so strings 96 to 111 share one resource.
        // The search adds a block once per language, however many of its strings the table holds.
        const ResourceName block{kString, StringBlock(string.id), string.language};
        if (std::ranges::find(names, block) == names.end()) {
            names.push_back(block);
        }
    }
    names.push_back({kVersion, kVersionId, module.version->language});
    // Sorts by type, then identifier, then language, the order of the members in ResourceName.
    std::ranges::sort(names);
    return names;
}

std::vector<DialogWords> Dialogs() {
    std::vector<DialogWords> dialogs;
    for (const DialogResource& resource : g_programResources.dialogs) {
        // A copy, so that clearing the bit leaves the program's own template as it is: a style of
        // 0x90000000 becomes 0x80000000 here only.
        DialogTemplate hidden = *resource.dialog;
        hidden.style &= ~WS_VISIBLE;
        dialogs.push_back({static_cast<std::uint16_t>(resource.id), resource.language,
                           afx::win32::InMemoryTemplate(*resource.dialog),
                           afx::win32::InMemoryTemplate(hidden),
                           afx::win32::HiddenDialogTemplate(*resource.dialog)});
    }
    return dialogs;
}

std::vector<TableString> Strings() {
    std::vector<TableString> strings;
    for (const StringResource& string : g_programResources.strings) {
        strings.push_back({string.id, string.language, string.text});
    }
    return strings;
}

}  // namespace tables
