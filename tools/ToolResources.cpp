/*
 * Looks up the version record and the application icon in the shared g_programResources table, and
 * turns each failed lookup into a ToolFailure. The record, group and image come back as references
 * into that table, while the version texts are built as new strings.
 */
#include "tools/ToolResources.h"

#include <sstream>
#include <string>
#include <string_view>

#include "resources/Resource.h"
#include "tools/ToolFailure.h"

namespace tools {

const VersionResource& VersionRecord() {
    if (g_programResources.version == nullptr) {
        throw ToolFailure("the program's resources hold no version record");
    }
    return *g_programResources.version;
}

std::string ProductVersion() {
    const auto& parts = VersionRecord().productVersion;
    std::ostringstream version;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        version << (i == 0 ? "" : ".") << parts[i];
    }
    return version.str();
}

std::string VersionText(std::string_view key) {
    // The first entry with the key wins, and an empty value is returned, not refused.
    for (const VersionString& entry : VersionRecord().strings) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    throw ToolFailure("the version record has no " + std::string(key));
}

const IconGroupResource& ApplicationIcon() {
    const IconGroupResource* group = AfxFindIconGroup(&g_programResources, IDR_MAINFRAME);
    if (group == nullptr || group->entries.empty()) {
        throw ToolFailure("the program's resources hold no application icon group");
    }
    return *group;
}

const IconImageResource& IconImage(const IconGroupEntry& entry) {
    const IconImageResource* image = AfxFindIconImage(&g_programResources, entry.imageId);
    // Group and images are tied only by imageId, so an entry can name an absent image.
    if (image == nullptr) {
        throw ToolFailure("the icon group names image " + std::to_string(entry.imageId) +
                          ", which the resources do not hold");
    }
    return *image;
}

}  // namespace tools
