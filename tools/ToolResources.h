// The parts of the program's resources that the build-time tools write out,
// found in the program's module; each throws a ToolFailure when the resources
// do not hold it, so that a tool never writes from a half-filled table.

#pragma once

#include <string>
#include <string_view>

#include "platform/vocabulary/Resources.h"

namespace tools {

const VersionResource& VersionRecord();

// The version record's product version as the packages give it: "1.0.0.1".
std::string ProductVersion();
// A text of the version record's string block, by its key.
std::string VersionText(std::string_view key);

// The application icon group (IDR_MAINFRAME), with at least one entry.
const IconGroupResource& ApplicationIcon();

// The image that an entry of the icon group names.
const IconImageResource& IconImage(const IconGroupEntry& entry);

}  // namespace tools
