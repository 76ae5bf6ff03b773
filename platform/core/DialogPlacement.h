#pragma once

// Where a dialog opens: a dialog whose initialisation has not placed it is
// centred, the main dialog (one without an owner) in the screen's work area,
// any other over its owner, and kept inside the work area. Where a window
// manager places new windows itself, its place is kept.

#include "platform/Backend.h"

namespace afx {

// The frame a dialog is to open with, given its frame, its owner's frame
// (null: it has none, or the owner is minimized) and the work area.
backend::ScreenRect CentredFrame(const backend::ScreenRect& frame,
                                 const backend::ScreenRect* ownerFrame,
                                 const backend::ScreenRect& workArea);

// Called once the dialog's initialisation has run: beforeInit is its frame
// from before, which tells whether the initialisation moved it.
void PlaceUnlessPlaced(backend::Window* dialog, const backend::ScreenRect& beforeInit);

}  // namespace afx
