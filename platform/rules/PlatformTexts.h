#pragma once

// The platform's own texts: what its windows and controls show that no
// resource of the program gives. Like every text of the program they are
// Simplified Chinese, whatever the locale and whichever translations the
// window system has. UTF-8; '&' marks the mnemonic of a menu entry, a tab
// separates its shortcut.

namespace afx::texts {

// The entries of an edit box's context menu.
inline constexpr char kEditUndo[] = "撤消(&U)";
inline constexpr char kEditRedo[] = "重做(&R)";
inline constexpr char kEditCut[] = "剪切(&T)";
inline constexpr char kEditCopy[] = "复制(&C)";
inline constexpr char kEditPaste[] = "粘贴(&P)";
inline constexpr char kEditDelete[] = "删除(&D)";
inline constexpr char kEditSelectAll[] = "全选(&A)";

// The one button of a message box.
inline constexpr char kOk[] = "确定";

// Data exchange: an edit box that does not hold a number.
inline constexpr char kNotANumber[] = "请输入一个数字。";

// The help command of a program without a help file.
inline constexpr char kNoHelpFile[] = "本程序没有帮助文件。";

// The platform's entries of a window's system menu.
inline constexpr char kSystemMenuMove[] = "移动(&M)";
inline constexpr char kSystemMenuClose[] = "关闭(&C)\tAlt+F4";

}  // namespace afx::texts
