#include "platform/helpers/ProgramPath.h"

namespace {

const char* g_programPath = "orvelin";

}  // namespace

void afx::SetProgramPath(const char* path) {
    if (path != nullptr && *path != '\0') {
        g_programPath = path;
    }
}

const char* afx::ProgramPath() {
    return g_programPath;
}

std::string_view afx::ProgramName() {
    std::string_view path = g_programPath;
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    return path;
}
