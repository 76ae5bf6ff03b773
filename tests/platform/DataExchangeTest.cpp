// Dialog data exchange in a real dialog of this test's own: three edit boxes
// and three float fields.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/NumberText.h"
#include "tests/platform/DialogTestSupport.h"
#include "tests/support/GuiTest.h"

namespace {

using platformtest::ControlWidget;
using platformtest::DialogWidget;
using platformtest::ResourceScope;
using platformtest::RunDialog;

// The id is this test's own; the same number keys the template in kDialogs, goes to the CDialog
// constructor and appears in the platform's error lines.
constexpr UINT kTemplateId = 310;
// The boxes have consecutive ids, 1100 to 1102, because the code below reaches box i as kFirstBox
// + i. A new box needs the next id, an entry in kItems and a higher kBoxes.
constexpr int kFirstBox = 1100;
constexpr int kBoxes = 3;
const QString kCaption = QStringLiteral("Exchange");

constexpr DWORD kEditStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DialogItemTemplate kItems[] = {
    {kEditStyle, 0, 5, 5, 60, 14, kFirstBox, kEditClass, "", 0, 0},
    {kEditStyle, 0, 5, 25, 60, 14, kFirstBox + 1, kEditClass, "", 0, 0},
    {kEditStyle, 0, 5, 45, 60, 14, kFirstBox + 2, kEditClass, "", 0, 0},
};
constexpr DialogTemplate kTemplate{
    false,  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,      0,
    0,      80,
    70,     "Exchange",
    9,      FW_DONTCARE,
    FALSE,  DEFAULT_CHARSET,
    "宋体", 0,
    kItems};
constexpr DialogResource kDialogs[] = {{kTemplateId, 0, &kTemplate}};
constexpr ResourceModule kModule{kDialogs, {}, {}, {}, nullptr};

// Binds field i to box i. A test sets m_fields or types into the boxes, then calls UpdateData to
// move the values one way or the other.
class CExchangeDialog : public CDialog {
public:
    CExchangeDialog() : CDialog(kTemplateId) {}

    // Distinct starting values that no reading case types, so a field that a read left alone can
    // be told from one it stored.
    float m_fields[kBoxes] = {7, 8, 9};

protected:
    // The same loop serves both directions: UpdateData(FALSE) writes fields to boxes,
    // UpdateData(TRUE) reads boxes into fields.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        for (int i = 0; i < kBoxes; ++i) {
            DDX_Text(pDX, kFirstBox + i, m_fields[i]);
        }
    }
};

QLineEdit* Box(const CWnd& dialog, int index) {
    return qobject_cast<QLineEdit*>(ControlWidget(dialog, kFirstBox + index));
}

// A missing box yields a placeholder text, so a comparison fails with a readable difference
// instead of crashing on a null pointer.
std::vector<QString> BoxTexts(const CWnd& dialog) {
    std::vector<QString> texts;
    for (int i = 0; i < kBoxes; ++i) {
        texts.push_back(Box(dialog, i) ? Box(dialog, i)->text() : QStringLiteral("<no box>"));
    }
    return texts;
}

// The expected texts come from the platform's own formatter, so the writing test checks which text
// lands in which box, not how a number is spelled.
std::vector<QString> Formatted(const float (&fields)[kBoxes]) {
    std::vector<QString> texts;
    for (float field : fields) {
        texts.push_back(QString::fromStdString(afx::FormatFloat(field)));
    }
    return texts;
}

// Compares floats by bit pattern: -0 differs from 0, a NaN equals an identical NaN, and no
// rounding tolerance slips in.
std::vector<std::uint32_t> Bits(const float (&fields)[kBoxes]) {
    std::vector<std::uint32_t> bits;
    for (float field : fields) {
        bits.push_back(std::bit_cast<std::uint32_t>(field));
    }
    return bits;
}

// Counts the message boxes that open and closes each with its button.
class MessageBoxes {
public:
    MessageBoxes() {
        for (int i = 0; i < 2; ++i) {  // a second box must not hang the test either
            // The callback stores into this object, so it must stay alive and in place while the
            // dialog runs. Everything is recorded before the click, which closes the box.
            m_script.OnMessageBox([this](QMessageBox* box) {
                texts.push_back(box->text());
                buttons.push_back(static_cast<int>(box->buttons().size()));
                parents.push_back(box->parentWidget());
                box->buttons().front()->click();
            });
        }
        m_script.Start();
    }

    std::vector<QString> texts;
    std::vector<int> buttons;
    std::vector<QWidget*> parents;

private:
    // Declared last and so destroyed first, before the vectors its callbacks write to.
    guitest::ModalScript m_script;
};

class DataExchange : public testing::Test {
protected:
    // As a fixture member it covers the whole test body, so the template id can be looked up
    // whenever a dialog opens.
    ResourceScope m_resources{&kModule};
};

TEST_F(DataExchange, WritingPutsEachFieldsTextIntoItsOwnBox) {
    CExchangeDialog dialog;
    dialog.m_fields[0] = 0.1f;
    dialog.m_fields[1] = -2.5e-7f;
    dialog.m_fields[2] = 16777216.0f;
    MessageBoxes boxes;
    RunDialog(dialog, kCaption, [&](QWidget* window) {
        // The first exchange, from OnInitDialog.
        EXPECT_EQ(BoxTexts(dialog), Formatted(dialog.m_fields));

        // Signed zero with the largest finite and smallest normal float, then the infinities and
        // NaN, then plain numbers that must replace those texts completely.
        const float sets[][kBoxes] = {
            {-0.0f, 3.4028235e38f, 1.17549435e-38f},
            {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
             std::numeric_limits<float>::quiet_NaN()},
            {1.0f, 2.0f, 3.0f},
        };
        for (const auto& set : sets) {
            std::copy(std::begin(set), std::end(set), std::begin(dialog.m_fields));
            EXPECT_TRUE(dialog.UpdateData(FALSE));
            EXPECT_EQ(BoxTexts(dialog), Formatted(set));
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_TRUE(boxes.texts.empty());
}

// One reading: what is typed and what must follow. In MiddleBad, "2.5", "x1", "1e3" gives FALSE
// and fields 2.5, 8, 1000: the bad box keeps its old 8, the box after it is still read, and box 1
// is reported.
struct ReadCase {
    const char* name;
    std::vector<QString> typed;
    BOOL result;
    std::vector<float> fields;  // after the read; the fields start at 7, 8, 9
    int reported;               // the box reported, -1 for none

    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadingTheBoxes : public DataExchange, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadingTheBoxes, ReadsEveryGoodBoxAndReportsOnlyTheFirstBadOne) {
    const ReadCase& c = GetParam();
    CExchangeDialog dialog;
    MessageBoxes boxes;
    // Neither TRUE nor FALSE, so the check below fails if the lambda never ran.
    BOOL result = -1;
    QWidget* focus = nullptr;
    QWidget* reportedBox = nullptr;
    QString selected;
    RunDialog(dialog, kCaption, [&](QWidget* window) {
        for (int i = 0; i < kBoxes; ++i) {
            Box(dialog, i)->setText(c.typed[static_cast<std::size_t>(i)]);
        }
        // Focus starts on the first box, so in the cases that report box 1 or 2 the read itself
        // has to move it.
        Box(dialog, 0)->setFocus();
        result = dialog.UpdateData(TRUE);
        focus = window->focusWidget();
        if (c.reported >= 0) {
            reportedBox = ControlWidget(dialog, kFirstBox + c.reported);
        }
        // The selection is copied while the window exists; after RunDialog only the widget
        // addresses are compared.
        selected = focus == nullptr ? QString() : static_cast<QLineEdit*>(focus)->selectedText();
        // Reading changes no box.
        EXPECT_EQ(BoxTexts(dialog), c.typed);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_EQ(result, c.result);
    const float expected[kBoxes] = {c.fields[0], c.fields[1], c.fields[2]};
    EXPECT_EQ(Bits(dialog.m_fields), Bits(expected));
    if (c.reported < 0) {
        EXPECT_TRUE(boxes.texts.empty());
        return;
    }
    // Stops here if the count is wrong, since the lines below index the first entry. With two bad
    // boxes, as in TwoBad, the count must still be one.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QStringLiteral("请输入一个数字。"));
    EXPECT_EQ(boxes.buttons[0], 1);
    EXPECT_NE(boxes.parents[0], nullptr);
    // The box that could not be read has the focus, its whole text selected
    // for the user to type over.
    EXPECT_EQ(focus, reportedBox);
    EXPECT_EQ(selected, c.typed[static_cast<std::size_t>(c.reported)]);
}

// "4..0" must be refused as a whole: the field stays 9 and does not become 4 from the readable
// start.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheBoxes,
    testing::Values(ReadCase{"AllGood", {"2.5", "-4", "1e3"}, TRUE, {2.5f, -4.0f, 1000.0f}, -1},
                    ReadCase{"FirstBad", {"x1", "-4", "1e3"}, FALSE, {7.0f, -4.0f, 1000.0f}, 0},
                    ReadCase{"MiddleBad", {"2.5", "x1", "1e3"}, FALSE, {2.5f, 8.0f, 1000.0f}, 1},
                    ReadCase{"LastBad", {"2.5", "-4", "4..0"}, FALSE, {2.5f, -4.0f, 9.0f}, 2},
                    ReadCase{"TwoBad", {"2.5", "x1", "y2"}, FALSE, {2.5f, 8.0f, 9.0f}, 1}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST_F(DataExchange, TheReportBelongsToTheDialog) {
    CExchangeDialog dialog;
    MessageBoxes boxes;
    QWidget* window = nullptr;
    RunDialog(dialog, kCaption, [&](QWidget* shown) {
        window = shown;
        Box(dialog, 1)->setText(QStringLiteral("abc"));
        EXPECT_FALSE(dialog.UpdateData(TRUE));
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    ASSERT_EQ(boxes.parents.size(), 1u);
    EXPECT_EQ(boxes.parents[0], window);
    EXPECT_EQ(DialogWidget(dialog), nullptr);
}

// A dialog whose exchange names a box and a control its template lacks.
class CMisnamedExchangeDialog : public CExchangeDialog {
public:
    // 1107 lies outside the template's 1100 to 1102.
    static constexpr int kMissingBox = kFirstBox + 7;
    static constexpr int kMissingButton = 1200;
    CButton m_button;

protected:
    // The base class exchanges the three real boxes first; the missing box then comes before the
    // missing button, which fixes the order of the error lines expected below.
    void DoDataExchange(CDataExchange* pDX) override {
        CExchangeDialog::DoDataExchange(pDX);
        DDX_Text(pDX, kMissingBox, m_missing);
        DDX_Control(pDX, kMissingButton, m_button);
    }

private:
    float m_missing = 1;
};

TEST_F(DataExchange, AControlTheTemplateLacksIsReportedOnEveryPassAndTheOthersStillMove) {
    CMisnamedExchangeDialog dialog;
    // Capture has to start before the dialog opens, because the first exchange already reports the
    // missing controls.
    testing::internal::CaptureStderr();
    BOOL read = FALSE;
    RunDialog(dialog, kCaption, [&](QWidget* window) {
        Box(dialog, 0)->setText(QStringLiteral("42"));
        read = dialog.UpdateData(TRUE);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // The platform's own lines, without the window system's chatter.
    std::string errors;
    std::istringstream captured(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(captured, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (line.rfind("orvelin: ", 0) == 0) {
            errors += line + "\n";
        }
    }

    // A control that is not there is the program's fault, not the user's:
    // the reading goes on without it and without a message box.
    EXPECT_TRUE(read);
    EXPECT_EQ(dialog.m_fields[0], 42.0f);
    // Spelled out: "orvelin: control not found in dialog 310: 1107".
    const std::string box = "orvelin: control not found in dialog " + std::to_string(kTemplateId) +
                            ": " + std::to_string(CMisnamedExchangeDialog::kMissingBox) + "\n";
    const std::string button = "orvelin: control not found in dialog " +
                               std::to_string(kTemplateId) + ": " +
                               std::to_string(CMisnamedExchangeDialog::kMissingButton) + "\n";
    // Once when the dialog opens (fields to boxes), once for the reading.
    EXPECT_EQ(errors, box + button + box + button);
}

}  // namespace
