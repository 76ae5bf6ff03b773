/*
 * Picks a program name from the module's version strings, or else from ProgramName.
 */
#include "platform/core/DefaultApplicationName.h"

#include <string_view>

#include "platform/helpers/ProgramPath.h"
#include "platform/vocabulary/ResourceData.h"

std::string afx::DefaultApplicationName(HINSTANCE module) {
    std::string_view name;
    if (module != nullptr && module->version != nullptr) {
        // The loop runs on after a match, so the last matching entry wins.
        for (const VersionString& entry : module->version->strings) {
            if (std::string_view(entry.key) == "OriginalFilename") {
                name = entry.value;
            }
        }
    }
    if (name.empty()) {
        name = ProgramName();
    }
    // Cuts at the last dot only: "a.b.exe" gives "a.b", while ".app" stays whole.
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}
