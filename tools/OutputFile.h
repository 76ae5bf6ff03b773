// Writing a build-time tool's output.

#pragma once

#include <filesystem>
#include <string_view>

namespace tools {

// Writes the bytes beside the path and renames them onto it, so that a failed
// run leaves no half-written output for the build to take as up to date.
// Throws a ToolFailure when the bytes cannot be written.
void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tools
