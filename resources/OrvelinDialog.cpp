// The main dialog's template: the design fields' labels and edit boxes in two
// rows, the Help and Cancel buttons, the note and the Calculate button.

#include "resources/DialogControl.h"
#include "resources/Resource.h"
#include "resources/ResourceTables.h"

namespace {

// Describes the main dialog as constant data. The styles below go into the entries of kItems,
// g_orvelinDialogTemplate takes those as its items, and ProgramResources.cpp lists the template
// under IDD_ORVELIN_DIALOG. Buttons and edit boxes have IDs of their own, while the labels share
// IDC_STATIC and so cannot be told apart by ID. Positions and sizes are in dialog units, which
// scale with the template's font, so changing the 9-point typeface changes the whole layout.
constexpr DWORD kDefaultButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
// Cancel and Calculate use this style: a dialog has one default button, the one Enter presses, and
// here Help holds that role.
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// ES_AUTOHSCROLL lets text run past the box's edge; a width of 54 units shows about 13 average
// characters, at 4 horizontal units each. No style restricts typing to digits, so the code that
// reads a box must expect other text.
constexpr DWORD kEditStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
// Without WS_TABSTOP, Tab passes over the labels. WS_GROUP starts a new group at each one, so the
// first label after Calculate closes the group that Help begins.
constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

// Template order is tab order: Help comes first, so it takes the first focus.
constexpr DialogItemTemplate kItems[] = {
    DialogControl(IDC_SHOW_HELP, kButtonClass, "帮助", 260, 7, 50, 14, kDefaultButtonStyle),
    DialogControl(IDCANCEL, kButtonClass, "取消", 260, 23, 50, 14, kButtonStyle),
    DialogControl(IDC_VOLTAGE, kEditClass, "", 23, 53, 54, 16, kEditStyle),
    DialogControl(IDC_FREQUENCY, kEditClass, "", 85, 53, 54, 16, kEditStyle),
    DialogControl(IDC_FLUX_DENSITY, kEditClass, "", 149, 53, 54, 16, kEditStyle),
    DialogControl(IDC_WAVE_FACTOR, kEditClass, "", 213, 53, 54, 16, kEditStyle),
    DialogControl(IDC_OUTER_DIAMETER, kEditClass, "", 23, 96, 54, 16, kEditStyle),
    DialogControl(IDC_INNER_DIAMETER, kEditClass, "", 87, 95, 54, 16, kEditStyle),
    DialogControl(IDC_HEIGHT, kEditClass, "", 149, 96, 54, 16, kEditStyle),
    DialogControl(IDC_TURNS, kEditClass, "", 215, 95, 54, 16, kEditStyle),
    DialogControl(IDC_CALCULATE, kButtonClass, "计算结果", 219, 131, 47, 15, kButtonStyle),
    DialogControl(IDC_STATIC, kStaticClass,
                  "注意: 波形系数K的取值是正弦波取4.44;方波取4.0 。"
                  "输入电压是指全部的输入电压,不是指半桥分压后的电压 。",
                  23, 134, 146, 25, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "圆形磁芯半桥变压器Orvelin.版权所有 (C) 2026", 23, 15,
                  201, 13, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "=", 207, 100, 8, 6, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "输入电压V", 25, 41, 48, 8, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "工作频率KHZ", 87, 41, 48, 8, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "磁通密度mT", 151, 42, 48, 8, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "波形系数K", 215, 41, 48, 8, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "磁环外径mm", 25, 83, 48, 8, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "磁环内径mm", 89, 83, 48, 8, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "磁环高度mm", 149, 84, 48, 8, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "匝数T", 217, 83, 48, 8, kLabelStyle),
    DialogControl(IDC_STATIC, kStaticClass, "编此计算工具的目的是方便同行,方便自己.", 22, 174, 178,
                  12, kLabelStyle),
};

}  // namespace

// No minimize box, no maximize box, no sizing border: the dialog has one size.
constinit const DialogTemplate g_orvelinDialogTemplate{
    .extended = true,
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = WS_EX_APPWINDOW,
    .x = 0,
    .y = 0,
    .cx = 320,
    .cy = 200,
    .caption = "Orvelin",
    .pointSize = 9,
    .weight = FW_DONTCARE,
    .italic = FALSE,
    .charset = DEFAULT_CHARSET,
    .typeface = "宋体",
    .helpId = 0,
    .items = kItems,
};
