// The application icon at sizes its group has no image of, drawn from its
// scalable picture (packaging/org.example.Orvelin.svg) when the program is
// built, and kept for the icon while the static objects are built, before
// main starts the window system's session. Linked into the Linux program
// alone: the Windows program's system draws its large icons from the group,
// and the web edition has icons of its own.

#include "IconDrawingPixels.h"  // kIconDrawings, written by tools/IconPixels.cpp
#include "platform/vocabulary/Resources.h"
#include "resources/ResourceTables.h"

namespace {

[[maybe_unused]] const bool kKept = (AfxSetIconDrawings(g_mainFrameIcon32, kIconDrawings), true);

}  // namespace
