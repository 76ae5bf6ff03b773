/*
 * Keeps one record per window in a map keyed by the window. The map owns each record through a
 * unique_ptr, so pointers handed out stay valid while other windows are added and dangle once
 * RemoveWindowRecord runs. Controls are found through the dialog's template, relying on template
 * order matching the backend's control index.
 */
#include "platform/core/WindowTable.h"

#include <unordered_map>

#include "platform/Backend.h"

namespace afx {

namespace {

// A program has a handful of windows at a time.
std::unordered_map<HWND, std::unique_ptr<WindowRecord>>& Records() {
    static std::unordered_map<HWND, std::unique_ptr<WindowRecord>> records;
    return records;
}

}  // namespace

WindowRecord* FindWindowRecord(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    const auto found = Records().find(window);
    return found == Records().end() ? nullptr : found->second.get();
}

WindowRecord& AddWindowRecord(HWND window) {
    // Indexing inserts an empty slot for an unknown window; adding a known one again returns its
    // record with the state intact.
    std::unique_ptr<WindowRecord>& record = Records()[window];
    if (record == nullptr) {
        record = std::make_unique<WindowRecord>();
    }
    return *record;
}

void RemoveWindowRecord(HWND window) {
    Records().erase(window);
}

HWND FindControl(HWND dialog, int id) {
    const WindowRecord* record = FindWindowRecord(dialog);
    if (record == nullptr || record->dialogTemplate == nullptr) {
        return nullptr;
    }
    const auto& items = record->dialogTemplate->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == id) {
            return backend::ControlAt(dialog, i);
        }
    }
    return nullptr;
}

}  // namespace afx
