#pragma once

namespace afx {

// The window system's session for one run of AfxWinMain, ended when the
// run ends however it ends; the icons made in it go with it.
class SessionScope {
public:
    SessionScope() = default;
    ~SessionScope();
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;
};

}  // namespace afx
