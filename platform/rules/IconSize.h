#pragma once

// The icon size of the backends whose window system has none of its own to
// report (Qt, null, web): the classic large icon, 32 x 32, so that the
// program's icon is drawn from its own 32-pixel image without scaling and a
// dialog's layout is the same on every desktop. The Win32 backend asks the
// system.
namespace afx {

inline constexpr int kIconSize = 32;

}  // namespace afx
