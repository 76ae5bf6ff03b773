#pragma once

// A modal window over an owner, for as long as it lives: the owner takes no
// input meanwhile. Giving it the keys back afterwards is the platform's.

#include "platform/null/NullState.h"

namespace afx::null::detail {

class ModalOver {
public:
    explicit ModalOver(Window* owner) : m_owner(owner) {
        if (m_owner != nullptr) {
            ++m_owner->modalWindowsAbove;
        }
    }
    ~ModalOver() {
        if (m_owner != nullptr && TheState().live.count(m_owner) != 0) {
            --m_owner->modalWindowsAbove;
        }
    }
    ModalOver(const ModalOver&) = delete;
    ModalOver& operator=(const ModalOver&) = delete;

private:
    Window* m_owner;
};

}  // namespace afx::null::detail
