/*
 * Keeps the icon handles that the backend makes, keyed by module and identifier, until
 * ForgetLoadedIcons empties the map.
 */
#include "platform/LoadedIcons.h"

#include <map>
#include <utility>

#include "platform/Backend.h"

namespace afx {

namespace {

std::map<std::pair<HINSTANCE, UINT>, HICON>& Loaded() {
    static std::map<std::pair<HINSTANCE, UINT>, HICON> loaded;
    return loaded;
}

}  // namespace

HICON LoadedIcon(HINSTANCE module, UINT id) {
    const auto key = std::make_pair(module, id);
    if (const auto found = Loaded().find(key); found != Loaded().end()) {
        return found->second;
    }
    if (AfxFindIconGroup(module, id) == nullptr) {
        return nullptr;
    }
    const HICON icon = backend::CreateIcon(AfxIconGroupImages(module, id));
    // A failed creation is not remembered, so the next request for the same icon tries again.
    if (icon != nullptr) {
        Loaded().emplace(key, icon);
    }
    return icon;
}

void ForgetLoadedIcons() {
    Loaded().clear();
}

}  // namespace afx
