#include "platform/helpers/DesktopEntry.h"

namespace afx {

namespace {

const char* g_desktopEntryName = nullptr;

}  // namespace

const char* DesktopEntryName() noexcept {
    return g_desktopEntryName;
}

void SetDesktopEntryName(const char* name) noexcept {
    g_desktopEntryName = name;
}

}  // namespace afx
