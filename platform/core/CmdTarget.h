#pragma once

#include "platform/core/MessageMap.h"

// The root of every class that receives messages and commands through a
// message map.
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Offers a command to this object's map chain; TRUE when a row took it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

    // The root map: no rows, no base.
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // Calls the handler of the first row that takes the message. Returns
    // false, leaving result alone, when no row of the chain takes it.
    bool DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                       LRESULT& result);
};
