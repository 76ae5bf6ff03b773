// Painting. A dialog in a page is never minimized, so there is nothing the
// program paints itself: a painting draws nothing, and the page paints what
// it shows.

#include "platform/web/WebWindow.h"

namespace afx::backend {

PaintContext* BeginPainting(Window* window) {
    return window ? new PaintContext{window} : nullptr;
}

void EndPainting(Window*, PaintContext* context) {
    delete context;
}

bool PaintIcon(PaintContext* context, int, int, Icon* icon) {
    return context != nullptr && icon != nullptr;
}

void PaintIconBackground(Window*, PaintContext*) {}

void PaintDefault(Window*) {}

}  // namespace afx::backend
