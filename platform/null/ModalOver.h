#pragma once

// A modal window over an owner, for as long as it lives: the owner takes no
// input meanwhile, and afterwards is active again with its focus where it
// was.

#include "platform/null/State.h"

namespace afx::null::detail {

class ModalOver {
public:
    explicit ModalOver(Window* owner)
        : m_owner(owner), m_focus(owner ? owner->focus : nullptr), m_active(TheState().active) {
        if (m_owner != nullptr) {
            ++m_owner->modalWindowsAbove;
        }
    }
    ~ModalOver() {
        State& state = TheState();
        if (m_owner == nullptr || state.live.count(m_owner) == 0) {
            if (state.live.count(m_active) != 0) {
                state.active = m_active;
            }
            return;
        }
        --m_owner->modalWindowsAbove;
        if (m_focus == nullptr || state.live.count(m_focus) != 0) {
            m_owner->focus = m_focus;
        }
        state.active = m_owner;
    }
    ModalOver(const ModalOver&) = delete;
    ModalOver& operator=(const ModalOver&) = delete;

private:
    Window* m_owner;
    Window* m_focus;
    Window* m_active;
};

}  // namespace afx::null::detail
