/*
 * Routes commands and messages to handlers through the object's message map. The lookup starts
 * from the virtual GetMessageMap, so a derived class that overrides it has its own rows searched.
 */
#include "platform/core/CmdTarget.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static constexpr AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig::end, nullptr}};
    static constexpr AFX_MSGMAP messageMap{nullptr, entries};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
    LRESULT ignored = 0;
    // The handler's result is dropped: TRUE says only that a row was found.
    return DispatchToMap(WM_COMMAND, static_cast<UINT>(nCode), nID, 0, 0, ignored) ? TRUE : FALSE;
}

bool CCmdTarget::DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                               LRESULT& result) {
    const AFX_MSGMAP_ENTRY* entry = afx::FindMessageEntry(GetMessageMap(), message, code, id);
    if (entry == nullptr) {
        return false;
    }
    result = entry->pfn(*this, wParam, lParam);
    return true;
}
