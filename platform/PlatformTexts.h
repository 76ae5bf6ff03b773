#pragma once

// The platform's own texts: what its controls show that no resource of the
// program gives. Like every text of the program they are Simplified Chinese,
// whatever the locale and whichever translations the window system has.
// UTF-8; '&' marks the mnemonic of a menu entry.

namespace afx::texts {

// The entries of an edit box's context menu.
inline constexpr char kEditUndo[] = "撤消(&U)";
inline constexpr char kEditRedo[] = "重做(&R)";
inline constexpr char kEditCut[] = "剪切(&T)";
inline constexpr char kEditCopy[] = "复制(&C)";
inline constexpr char kEditPaste[] = "粘贴(&P)";
inline constexpr char kEditDelete[] = "删除(&D)";
inline constexpr char kEditSelectAll[] = "全选(&A)";

}  // namespace afx::texts
