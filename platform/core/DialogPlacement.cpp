#include "platform/core/DialogPlacement.h"

#include <algorithm>

namespace afx {

namespace {

// The start that centres a length within a span, moved back inside the
// area where it would stick out (its start first, where it is too long).
int CentredStart(int length, int spanStart, int spanEnd, int areaStart, int areaEnd) {
    const int start = spanStart + (spanEnd - spanStart - length) / 2;
    return std::max(areaStart, std::min(start, areaEnd - length));
}

}  // namespace

backend::ScreenRect CentredFrame(const backend::ScreenRect& frame,
                                 const backend::ScreenRect* ownerFrame,
                                 const backend::ScreenRect& workArea) {
    const backend::ScreenRect& over = ownerFrame ? *ownerFrame : workArea;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = CentredStart(width, over.left, over.right, workArea.left, workArea.right);
    const int top = CentredStart(height, over.top, over.bottom, workArea.top, workArea.bottom);
    return {left, top, left + width, top + height};
}

void PlaceUnlessPlaced(backend::Window* dialog, const backend::ScreenRect& beforeInit) {
    if (dialog == nullptr || backend::WindowSystemPlacesWindows()) {
        return;
    }
    const backend::ScreenRect frame = backend::WindowFrame(dialog);
    if (!(frame == beforeInit)) {
        return;  // its initialisation placed it
    }
    backend::Window* owner = backend::OwnerOf(dialog);
    const backend::ScreenRect ownerFrame = backend::WindowFrame(owner);
    const bool overOwner = owner != nullptr && !backend::IsMinimized(owner);
    const backend::ScreenRect centred =
        CentredFrame(frame, overOwner ? &ownerFrame : nullptr, backend::WorkArea(dialog));
    if (!(centred == frame)) {
        backend::MoveWindowTo(dialog, {centred.left, centred.top});
    }
}

}  // namespace afx
