#pragma once

// What a backend does once it has built a dialog's window and controls (or a
// message box it draws): the init event, as the window system sends
// WM_INITDIALOG during creation; and the controls by their index, in
// template order, for ControlAt.

#include <cstddef>
#include <cstdint>

#include "platform/Backend.h"

namespace afx::backend {

inline void DeliverInit(Window* dialog, std::intptr_t param) {
    Event init;
    init.kind = EventKind::Init;
    init.param = param;
    afx::Deliver(dialog, init);
}

// children: the dialog's controls as owning pointers, in template order.
template <typename Children>
Window* ChildAt(const Children& children, std::size_t index) {
    return index < children.size() ? children[index].get() : nullptr;
}

}  // namespace afx::backend
