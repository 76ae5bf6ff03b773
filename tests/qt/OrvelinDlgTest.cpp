// The main dialog with Qt's own widgets under the offscreen platform: its
// picture and default button, and a paste through the clipboard. Calculate,
// the exchange and the endings of the run are among the behaviour tables
// (tests/behaviour), on every backend (null, Qt, Win32, web).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "tests/support/DriverQt.h"
#include "tests/support/GuiTest.h"

namespace {

using guitest::ButtonWithText;
using guitest::EditAt;

const QString kCaption = QStringLiteral("Orvelin");
constexpr int kInputBoxes = 7;
constexpr int kBoxes = 8;

void Type(QWidget* dialog, const std::vector<QString>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QLineEdit* edit = EditAt(dialog, static_cast<int>(i));
        ASSERT_NE(edit, nullptr);
        edit->setText(texts[i]);
    }
}

void Calculate(QWidget* dialog) {
    QPushButton* button = ButtonWithText(dialog, QStringLiteral("计算结果"));
    ASSERT_NE(button, nullptr);
    button->click();
}

std::vector<QString> BoxTexts(QWidget* dialog) {
    std::vector<QString> texts;
    for (int i = 0; i < kBoxes; ++i) {
        texts.push_back(EditAt(dialog, i)->text());
    }
    return texts;
}

void PressEscape(QWidget* dialog) {
    QTest::keyClick(dialog, Qt::Key_Escape);
}

class MainDialog : public testing::Test {
protected:
    void SetUp() override {
        AfxGetApp()->InitApplication();
        drive::Reset();
    }

    // Runs the dialog with what was queued; every step must have run.
    INT_PTR Run() {
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(drive::Unused(), std::vector<std::string>());
        return result;
    }

    COrvelinDlg dialog;
};

TEST_F(MainDialog, OpensWithEveryBoxAtZeroAndTheFocusOnHelp) {
    drive::qt::OnDialog(kCaption, [](QWidget* window) {
        EXPECT_EQ(BoxTexts(window), std::vector<QString>(kBoxes, QStringLiteral("0")));
        QPushButton* help = ButtonWithText(window, QStringLiteral("帮助"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(window->focusWidget(), help);
        EXPECT_TRUE(help->isDefault());
        guitest::SavePicture(window, "main-dialog.png");
        PressEscape(window);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(MainDialog, AFigurePastedWithALineBreakIsReadAsItIsShown) {
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        Type(window, {"0", "50", "200", "4", "25", "15", "10", "0"});
        QLineEdit* voltage = EditAt(window, 0);
        voltage->setFocus();
        // A spreadsheet's cell, a line copied from a text, two lines.
        for (const QString& copied :
             {QStringLiteral("310\n"), QStringLiteral("310\r\n"), QStringLiteral("310\n50")}) {
            voltage->selectAll();
            QApplication::clipboard()->setText(copied);
            QTest::keyClick(voltage, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(voltage->text(), QStringLiteral("310"));
            Calculate(window);
            EXPECT_EQ(voltage->text(), QStringLiteral("310"));
            EXPECT_EQ(EditAt(window, kInputBoxes)->text(), QStringLiteral("77.5"));
        }
        PressEscape(window);
    });
    // A prompt would be a failure; it must not hang the test.
    drive::AnswerEveryMessageBox();
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_TRUE(drive::MessageBoxes().empty()) << drive::MessageBoxes().front().text;
    EXPECT_EQ(dialog.m_fVoltage, 310.0f);
}

}  // namespace

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    return guitest::RunAllTests(argc, argv);
}
