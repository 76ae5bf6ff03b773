#pragma once

// The icons made from a resource module's icon groups. Like the window
// system's shared icons, one is made once per session: loading it again
// gives the same handle, for the application's LoadIcon and for the icon
// controls of the dialogs alike.

#include "platform/vocabulary/Resources.h"
#include "platform/vocabulary/WinTypes.h"

namespace afx {

// The icon of the module's icon group with this identifier; null when the
// module holds no such group or no image of it can be shown.
HICON LoadedIcon(HINSTANCE module, UINT id);

// The session that made the icons has ended, and they with it.
void ForgetLoadedIcons();

}  // namespace afx
