#pragma once

// The size, in pixels, at which the platform draws an icon and gives an icon
// control: the classic large icon, 32 x 32. It is a fixed value of this
// platform, not asked of the window system, so that the program's icon is
// drawn from its own 32-pixel image without scaling and a dialog's layout is
// the same on every desktop. GetSystemMetrics reports it for SM_CXICON and
// SM_CYICON.
namespace afx {

inline constexpr int kIconSize = 32;

}  // namespace afx
