// The parts of the program's resources that the build-time tools write out,
// found in the program's module; each throws a ToolFailure when the resources
// do not hold it, so that a tool never writes from a half-filled table.

#pragma once

#include <string>

#include "platform/vocabulary/Resources.h"

namespace tools {

const VersionResource& VersionRecord();

// The version record's product version as the packages give it: "1.0.0.1".
std::string ProductVersion();

// The application icon group (IDR_MAINFRAME), with at least one entry.
const IconGroupResource& ApplicationIcon();

// The image that an entry of the icon group names.
const IconImageResource& IconImage(const IconGroupEntry& entry);

}  // namespace tools
