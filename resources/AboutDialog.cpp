// The About box's template: the icon, the name and version, the ownership
// notice, the contact address and the OK button.

#include "resources/DialogControl.h"
#include "resources/Resource.h"
#include "resources/ResourceTables.h"

namespace {

constexpr DWORD kTextStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

constexpr DialogItemTemplate kItems[] = {
    // The icon static names its picture by resource; its text is empty.
    DialogControl(IDC_STATIC, kStaticClass, "", 11, 17, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON,
                  IDR_MAINFRAME),
    // An ampersand in the name is shown as it is, not taken as a mnemonic.
    DialogControl(IDC_STATIC, kStaticClass, "Orvelin 1.0 版", 40, 10, 119, 8,
                  kTextStyle | SS_NOPREFIX),
    DialogControl(IDC_STATIC, kStaticClass, "版权所有 (C) 2026", 40, 25, 119, 8, kTextStyle),
    // The one tab stop and the default button: Enter closes the box.
    DialogControl(IDOK, kButtonClass, "确定", 178, 7, 50, 14,
                  WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON),
    DialogControl(IDC_STATIC, kStaticClass, "Email:orvelin@example.com", 40, 40, 119, 8,
                  kTextStyle),
};

}  // namespace

// A plain DIALOG template: hidden until the modal run shows it, no extended
// style. Its font record holds only the point size and the face name; the
// other font fields hold what the face name alone implies (any weight, not
// italic, the default character set), as a DIALOGEX that names none of them.
constinit const DialogTemplate g_aboutDialogTemplate{
    .extended = false,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 0,
    .y = 0,
    .cx = 235,
    .cy = 55,
    .caption = "关于 Orvelin",
    .pointSize = 9,
    .weight = FW_DONTCARE,
    .italic = FALSE,
    .charset = DEFAULT_CHARSET,
    .typeface = "宋体",
    .helpId = 0,
    .items = kItems,
};
