/*
 * Searches a class's message rows, then its base's, and returns the first that matches, so a
 * derived class's row hides a base's.
 */
#include "platform/core/MessageMap.h"

namespace afx {

namespace {

bool Takes(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT code, UINT id) {
    if (entry.nMessage != message) {
        return false;
    }
    if (message != WM_COMMAND) {
        return true;
    }
    return entry.nCode == code && entry.nID <= id && id <= entry.nLastID;
}

}  // namespace

const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
    for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // Without a match only the AfxSig::end row stops this loop, so every table needs one.
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig::end; ++entry) {
            if (Takes(*entry, message, code, id)) {
                return entry;
            }
        }
    }
    return nullptr;
}

}  // namespace afx
