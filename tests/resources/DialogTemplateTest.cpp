// The two dialog templates against their layouts, every field of every
// control. The expected values are written as plain numbers, independently of
// the style names the templates are built from.

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vocabulary/Resources.h"
#include "resources/Resource.h"

namespace {

// Tables of expected dialogs and controls are compared, field by field and in template order, with
// the templates found in g_programResources. Template() does each lookup, so an absent template
// fails a test before anything reads it. Two further tests use TabStops() and DefaultButtons() to
// turn the item list into control ids, and so check what the styles mean for the keyboard. The
// class values here are the Win32 dialog template codes for the predefined button, edit and static
// classes.
constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;

struct ExpectedControl {
    int id;
    WORD windowClass;
    std::string_view text;
    short x, y, cx, cy;
    DWORD style;
    // Nonzero only for a control whose title is a resource number instead of text; the icon in the
    // about box has 128 here and an empty text.
    WORD titleOrdinal = 0;
};

// Rows are matched by position, and template order is also tab order, so moving a control in the
// template means moving its row here. A style is the sum of its bits: 0x50010001 is child and
// visible (0x50000000), tab stop (0x00010000) and default push button (1).
const ExpectedControl kMainDialogControls[] = {
    {101, kButton, "帮助", 260, 7, 50, 14, 0x50010001},
    {2, kButton, "取消", 260, 23, 50, 14, 0x50010000},
    {1000, kEdit, "", 23, 53, 54, 16, 0x50810080},
    {1001, kEdit, "", 85, 53, 54, 16, 0x50810080},
    {1002, kEdit, "", 149, 53, 54, 16, 0x50810080},
    {1003, kEdit, "", 213, 53, 54, 16, 0x50810080},
    {1004, kEdit, "", 23, 96, 54, 16, 0x50810080},
    {1005, kEdit, "", 87, 95, 54, 16, 0x50810080},
    {1006, kEdit, "", 149, 96, 54, 16, 0x50810080},
    {1007, kEdit, "", 215, 95, 54, 16, 0x50810080},
    {1008, kButton, "计算结果", 219, 131, 47, 15, 0x50010000},
    {-1, kStatic,
     "注意: 波形系数K的取值是正弦波取4.44;方波取4.0 。输入电压是指全部的输入电压,"
     "不是指半桥分压后的电压 。",
     23, 134, 146, 25, 0x50020000},
    {-1, kStatic, "圆形磁芯半桥变压器Orvelin.版权所有 (C) 2026", 23, 15, 201, 13, 0x50020000},
    {-1, kStatic, "=", 207, 100, 8, 6, 0x50020000},
    {-1, kStatic, "输入电压V", 25, 41, 48, 8, 0x50020000},
    {-1, kStatic, "工作频率KHZ", 87, 41, 48, 8, 0x50020000},
    {-1, kStatic, "磁通密度mT", 151, 42, 48, 8, 0x50020000},
    {-1, kStatic, "波形系数K", 215, 41, 48, 8, 0x50020000},
    {-1, kStatic, "磁环外径mm", 25, 83, 48, 8, 0x50020000},
    {-1, kStatic, "磁环内径mm", 89, 83, 48, 8, 0x50020000},
    {-1, kStatic, "磁环高度mm", 149, 84, 48, 8, 0x50020000},
    {-1, kStatic, "匝数T", 217, 83, 48, 8, 0x50020000},
    {-1, kStatic, "编此计算工具的目的是方便同行,方便自己.", 22, 174, 178, 12, 0x50020000},
};

const ExpectedControl kAboutBoxControls[] = {
    {-1, kStatic, "", 11, 17, 20, 20, 0x50000003, 128},
    {-1, kStatic, "Orvelin 1.0 版", 40, 10, 119, 8, 0x50020080},
    {-1, kStatic, "版权所有 (C) 2026", 40, 25, 119, 8, 0x50020000},
    {1, kButton, "确定", 178, 7, 50, 14, 0x50030001},
    {-1, kStatic, "Email:orvelin@example.com", 40, 40, 119, 8, 0x50020000},
};

struct ExpectedDialog {
    UINT id;
    bool extended;
    DWORD style;
    DWORD exStyle;
    short cx, cy;
    std::string_view caption;
    // A view of one of the arrays above, which have static storage and so outlive it.
    std::span<const ExpectedControl> controls;
};

const ExpectedDialog kDialogs[] = {
    {102, true, 0x90C800C0, 0x00040000, 320, 200, "Orvelin", kMainDialogControls},
    {100, false, 0x80C800C0, 0, 235, 55, "关于 Orvelin", kAboutBoxControls},
};

// Throws instead of asserting, because GoogleTest's ASSERT macros need a function that returns
// void.
const DialogTemplate& Template(UINT id) {
    const DialogTemplate* dialog = AfxFindDialogTemplate(&g_programResources, id);
    if (dialog == nullptr) {
        throw std::runtime_error("no dialog template " + std::to_string(id));
    }
    return *dialog;
}

TEST(DialogTemplates, MatchTheirLayoutsFieldByField) {
    for (const ExpectedDialog& expected : kDialogs) {
        SCOPED_TRACE(testing::Message() << "template " << expected.id);
        const DialogTemplate& dialog = Template(expected.id);
        EXPECT_EQ(dialog.extended, expected.extended);
        EXPECT_EQ(dialog.style, expected.style);
        EXPECT_EQ(dialog.exStyle, expected.exStyle);
        EXPECT_EQ(dialog.x, 0);
        EXPECT_EQ(dialog.y, 0);
        EXPECT_EQ(dialog.cx, expected.cx);
        EXPECT_EQ(dialog.cy, expected.cy);
        EXPECT_EQ(std::string_view(dialog.caption), expected.caption);
        EXPECT_EQ(dialog.pointSize, 9);
        EXPECT_EQ(std::string_view(dialog.typeface), "宋体");
        // Weight, italic, charset and help id belong to the extended template format, yet the same
        // values are expected of the plain template 100.
        EXPECT_EQ(dialog.weight, 0);
        EXPECT_EQ(dialog.italic, 0);
        EXPECT_EQ(dialog.charset, 1);
        EXPECT_EQ(dialog.helpId, 0u);

        // Has to stop the test on a mismatch, since the loop indexes both lists with the same i.
        ASSERT_EQ(dialog.items.size(), expected.controls.size());
        for (std::size_t i = 0; i < dialog.items.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "control " << i + 1);
            const DialogItemTemplate& item = dialog.items[i];
            const ExpectedControl& want = expected.controls[i];
            EXPECT_EQ(item.id, want.id);
            EXPECT_EQ(item.windowClass, want.windowClass);
            // Building a string_view from a null pointer is undefined, so this must come before
            // the text comparison.
            ASSERT_NE(item.text, nullptr);
            EXPECT_EQ(std::string_view(item.text), want.text);
            EXPECT_EQ(item.titleOrdinal, want.titleOrdinal);
            EXPECT_EQ(item.x, want.x);
            EXPECT_EQ(item.y, want.y);
            EXPECT_EQ(item.cx, want.cx);
            EXPECT_EQ(item.cy, want.cy);
            EXPECT_EQ(item.style, want.style) << std::hex << item.style;
            EXPECT_EQ(item.exStyle, 0u);
            EXPECT_EQ(item.helpId, 0u);
        }
    }
}

// Ids come out in template order, the order in which Tab visits the controls.
std::vector<int> TabStops(const DialogTemplate& dialog) {
    std::vector<int> ids;
    for (const DialogItemTemplate& item : dialog.items) {
        if (item.style & WS_TABSTOP) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

std::vector<int> DefaultButtons(const DialogTemplate& dialog) {
    std::vector<int> ids;
    for (const DialogItemTemplate& item : dialog.items) {
        // The button type is a number in the low bits, not a flag, so it is masked and compared
        // whole: 0x50010001 gives 1, a default button, while 0x50010000 gives 0, a plain one. The
        // class is tested first because those bits mean something else in other classes.
        if (item.windowClass == kButtonClass && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

// Enter must press Help, never issue IDOK; the focus starts on Help and
// walks the boxes in field order.
TEST(MainDialogTemplate, KeyboardReachesHelpCancelTheBoxesAndCalculateInOrder) {
    const DialogTemplate& dialog = Template(IDD_ORVELIN_DIALOG);
    EXPECT_EQ(TabStops(dialog),
              (std::vector<int>{IDC_SHOW_HELP, IDCANCEL, IDC_VOLTAGE, IDC_FREQUENCY,
                                IDC_FLUX_DENSITY, IDC_WAVE_FACTOR, IDC_OUTER_DIAMETER,
                                IDC_INNER_DIAMETER, IDC_HEIGHT, IDC_TURNS, IDC_CALCULATE}));
    EXPECT_EQ(DefaultButtons(dialog), std::vector<int>{IDC_SHOW_HELP});
    for (const DialogItemTemplate& item : dialog.items) {
        SCOPED_TRACE(testing::Message() << "control " << item.id << " " << item.text);
        EXPECT_NE(item.id, IDOK);
        // Holds in both directions: each static starts a group, and no button or edit box does.
        // The about box differs, as its OK button (0x50030001) has the group bit too.
        EXPECT_EQ((item.style & WS_GROUP) != 0, item.windowClass == kStaticClass);
    }
}

TEST(AboutBoxTemplate, OkIsTheOnlyTabStopAndTheDefaultButton) {
    const DialogTemplate& dialog = Template(IDD_ABOUTBOX);
    EXPECT_EQ(TabStops(dialog), std::vector<int>{IDOK});
    EXPECT_EQ(DefaultButtons(dialog), std::vector<int>{IDOK});
}

}  // namespace
