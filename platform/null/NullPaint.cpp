// Painting: every operation is recorded; it is seen when it happens inside
// the delivery of Paint for its window.

#include "platform/Backend.h"
#include "platform/null/NullState.h"

namespace afx::backend {

using null::detail::Existing;
using null::detail::Fail;
using null::detail::TheState;
using Operation = null::PaintOperation;

namespace {

// The caller passes in whether the operation is seen, because it comes from the context where
// there is one and from the window where there is none. Position and icon keep their defaults for
// operations that have neither.
void Record(Operation::Kind kind, Window* window, bool seen, int x = 0, int y = 0,
            Icon* icon = nullptr) {
    TheState().paintOperations.push_back({kind, window, x, y, icon, seen});
}

}  // namespace

// Fixes whether the painting is seen at its start: operations made through the context keep that
// answer even if the window's flag changes meanwhile. The caller owns the context and must hand it
// to EndPainting, which deletes it.
PaintContext* BeginPainting(Window* window) {
    window = Existing(window, "BeginPainting");
    if (window == nullptr) {
        return nullptr;
    }
    const bool seen = window->painting;
    Record(Operation::Kind::Begin, window, seen);
    return new PaintContext{window, seen};
}

void EndPainting(Window* window, PaintContext* context) {
    if (context == nullptr) {
        return;
    }
    if (context->window != window) {
        Fail("EndPainting: the painting of another window");
    }
    // Reached after a mismatch too, if the failure handler returns: the End goes to the window
    // that began the painting, and the context is still freed.
    Record(Operation::Kind::End, context->window, context->seen);
    delete context;
}

// A null icon is recorded like any other, and only the result tells the two apart.
bool PaintIcon(PaintContext* context, int x, int y, Icon* icon) {
    if (context == nullptr) {
        return false;
    }
    Record(Operation::Kind::Icon, context->window, context->seen, x, y, icon);
    return icon != nullptr;
}

void PaintIconBackground(Window* window, PaintContext* context) {
    window = Existing(window, "PaintIconBackground");
    if (window == nullptr || context == nullptr) {
        return;
    }
    Record(Operation::Kind::IconBackground, window, context->seen);
}

void PaintDefault(Window* window) {
    window = Existing(window, "PaintDefault");
    if (window != nullptr) {
        Record(Operation::Kind::Default, window, window->painting);
    }
}

}  // namespace afx::backend
