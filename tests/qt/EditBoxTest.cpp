// The edit boxes of a real dialog of this test's own: text coming in by every
// way is cut at its first line break, and the context menu is the
// platform's own.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/core/DataExchange.h"
#include "platform/rules/EditBoxLength.h"
#include "tests/qt/DialogTestSupport.h"
#include "tests/support/Driver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ResourceScope.h"
#include "tests/support/TestDialogTemplate.h"

namespace {

using platformtest::ControlWidget;
using platformtest::RunDialog;
using testsupport::ResourceScope;

constexpr UINT kTemplateId = 320;
constexpr int kBoxId = 1200;
constexpr int kOtherBoxId = 1201;
const QString kCaption = QStringLiteral("Edit boxes");

constexpr DialogItemTemplate kItems[] = {
    testsupport::TestEditBox(kBoxId, 5, 80),
    testsupport::TestEditBox(kOtherBoxId, 25, 80),
};
constexpr DialogTemplate kTemplate = testsupport::TestDialogTemplate("Edit boxes", 100, 50, kItems);
constexpr DialogResource kDialogs[] = {{kTemplateId, 0, &kTemplate}};
constexpr ResourceModule kModule{kDialogs, {}, {}, {}, nullptr};

// Both boxes exchange a float, so a test can see what the platform reads.
class CEditDialog : public CDialog {
public:
    CEditDialog() : CDialog(kTemplateId) {}

    float m_value = 7;
    float m_other = 8;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, kBoxId, m_value);
        DDX_Text(pDX, kOtherBoxId, m_other);
    }
};

// Closes and records any message box, so that a wrong prompt fails the test
// instead of hanging it.
class Prompts {
public:
    Prompts() {
        drive::ForgetShown();
        drive::AnswerEveryMessageBox();
    }
    ~Prompts() { drive::Reset(); }
    Prompts(const Prompts&) = delete;
    Prompts& operator=(const Prompts&) = delete;

    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const drive::MessageBoxRecord& box : drive::MessageBoxes()) {
            texts.push_back(QString::fromStdString(box.text));
        }
        return texts;
    }
};

void SetClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
}

// Opens the box's context menu as a right click does; the menu pops up
// without blocking.
QMenu* OpenContextMenu(QLineEdit* box) {
    const QPoint at = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

std::vector<QString> EntryTexts(const QMenu* menu) {
    std::vector<QString> texts;
    for (const QAction* action : menu->actions()) {
        texts.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

std::vector<QString> EnabledEntries(const QMenu* menu) {
    std::vector<QString> texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled()) {
            texts.push_back(action->text());
        }
    }
    return texts;
}

// Chooses a context-menu entry by its mnemonic, as the user's key does.
void ChooseFromMenu(QLineEdit* box, Qt::Key mnemonic) {
    QMenu* menu = OpenContextMenu(box);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, mnemonic);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Every way text comes into a box.
enum class Way { CtrlV, ShiftInsert, MenuPaste, Drop, InputMethod };

struct WayCase {
    const char* name;
    Way way;
    friend void PrintTo(const WayCase& c, std::ostream* os) { *os << c.name; }
};

// Where the box's cursor stands, in the box.
QPoint CursorPoint(const QLineEdit* box) {
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// A drop that is refused is not accepted: a move from elsewhere keeps its
// text there.
void Drop(QLineEdit* box, const QString& text, bool refused) {
    QMimeData data;
    data.setText(text);
    // Dropped where the cursor stands.
    const QPointF at = CursorPoint(box);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(drop.isAccepted(), !refused);
}

void PutIn(Way way, QLineEdit* box, const QString& text, bool refused = false) {
    switch (way) {
        case Way::CtrlV:
            SetClipboard(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::ShiftInsert:
            SetClipboard(text);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::MenuPaste:
            SetClipboard(text);
            ChooseFromMenu(box, Qt::Key_P);
            break;
        case Way::Drop:
            Drop(box, text, refused);
            break;
        case Way::InputMethod: {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(box, &event);
            break;
        }
    }
}

class EditBox : public testing::Test {
protected:
    // Runs the dialog with the focus in its first box; `inside` runs once
    // the window is the top modal window, and must end the dialog.
    void RunWithBox(const std::function<void(QLineEdit* box, QWidget* window)>& inside) {
        RunDialog(dialog, kCaption, [&](QWidget* window) {
            auto* box = qobject_cast<QLineEdit*>(ControlWidget(dialog, kBoxId));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            inside(box, window);
        });
    }

    ResourceScope m_resources{&kModule};
    CEditDialog dialog;
};

class TextComingIn : public EditBox, public testing::WithParamInterface<WayCase> {};

struct InsertCase {
    QString before;
    int cursor;
    int selected;  // characters selected from the cursor on
    QString inserted;
    QString after;
};

TEST_P(TextComingIn, IsCutAtItsFirstLineBreakAndGoesInAtTheCursor) {
    const Way way = GetParam().way;
    const std::vector<InsertCase> cases = {
        {"", 0, 0, "310\n", "310"},         {"", 0, 0, "310\r\n", "310"},
        {"", 0, 0, "310\r", "310"},         {"", 0, 0, "310\n50", "310"},
        {"", 0, 0, "310\r\n50\r\n", "310"}, {"", 0, 0, "310", "310"},
        {"", 0, 0, "三一〇\n", "三一〇"},   {"abc", 2, 0, "1\n2", "ab1c"},
        {"abc", 0, 0, "1\r\n2", "1abc"},    {"abc", 3, 0, "\n2", "abc"},
    };
    Prompts prompts;
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        for (const InsertCase& c : cases) {
            box->setText(c.before);
            box->setCursorPosition(c.cursor);
            PutIn(way, box, c.inserted);
            EXPECT_EQ(box->text(), c.after) << "inserted " << c.inserted.toStdString();
        }
        // A selection is replaced by what comes in, as typing replaces it;
        // a drop goes in where it is dropped instead.
        if (way != Way::Drop) {
            box->setText(QStringLiteral("abcd"));
            box->setSelection(1, 2);
            PutIn(way, box, QStringLiteral("1\n2"));
            EXPECT_EQ(box->text(), QStringLiteral("a1d"));
        }
        // The box reads as it looks.
        box->setText(QString());
        PutIn(way, box, QStringLiteral("310\n"));
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.m_value, 310.0f);
    EXPECT_TRUE(prompts.Texts().empty()) << prompts.Texts().front().toStdString();
}

// Whichever way it comes, a text goes in whole or not at all within the
// box's limit; the program's own text is not cut.
TEST_P(TextComingIn, GoesInWholeOrNotAtAllWithinTheLimit) {
    const Way way = GetParam().way;
    const auto limit = static_cast<qsizetype>(afx::kEditBoxLimit);
    const QString held(limit - 10, u'7');
    struct Case {
        qsizetype inserted;
        qsizetype after;
    };
    const Case cases[] = {{10, limit}, {11, limit - 10}, {1000000, limit - 10}};
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        for (const Case& c : cases) {
            box->setText(held);
            box->setCursorPosition(0);
            PutIn(way, box, QString(c.inserted, u'1'), c.after != limit);
            EXPECT_EQ(box->text().size(), c.after) << c.inserted << " coming in";
        }
        box->setText(QString(1000000, u'7'));
        EXPECT_EQ(box->text().size(), 1000000);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TextComingIn,
    testing::Values(WayCase{"CtrlV", Way::CtrlV}, WayCase{"ShiftInsert", Way::ShiftInsert},
                    WayCase{"MenuPaste", Way::MenuPaste}, WayCase{"Drop", Way::Drop},
                    WayCase{"InputMethod", Way::InputMethod}),
    [](const testing::TestParamInfo<WayCase>& info) { return std::string(info.param.name); });

TEST_F(EditBox, APasteIsOneStepOfTheUndoHistory) {
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        box->setText(QString());
        for (const Way way : {Way::CtrlV, Way::MenuPaste}) {
            box->setText(QString());
            QTest::keyClicks(box, QStringLiteral("12"));
            PutIn(way, box, QStringLiteral("34\r\n5"));
            QTest::keyClicks(box, QStringLiteral("6"));
            ASSERT_EQ(box->text(), QStringLiteral("12346"));
            std::vector<QString> undone;
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                undone.push_back(box->text());
            }
            EXPECT_EQ(undone, (std::vector<QString>{"1234", "12", ""}));
            std::vector<QString> redone;
            for (int i = 0; i < 3; ++i) {
                box->redo();
                redone.push_back(box->text());
            }
            EXPECT_EQ(redone, (std::vector<QString>{"12", "1234", "12346"}));
        }
        // Pasting over a selection: one step takes back the paste and puts
        // the selection's text back.
        box->setText(QStringLiteral("abcd"));
        box->setSelection(1, 2);
        PutIn(Way::CtrlV, box, QStringLiteral("9\n"));
        ASSERT_EQ(box->text(), QStringLiteral("a9d"));
        box->undo();
        EXPECT_EQ(box->text(), QStringLiteral("abcd"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST_F(EditBox, TheProgramsTextIsCutAtItsFirstLineBreak) {
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        const std::vector<std::pair<const char*, QString>> cases = {
            {"310\n", "310"}, {"310\r\n50", "310"}, {"\r50", ""}, {"2.5", "2.5"}};
        for (const auto& [set, shown] : cases) {
            afx::backend::WriteText(dialog.GetDlgItemHandle(kBoxId), set);
            EXPECT_EQ(box->text(), shown) << set;
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// Translates every text it is asked for: Qt's own texts would show through.
class EverythingTranslated : public QTranslator {
public:
    QString translate(const char*, const char*, const char*, int) const override {
        return QStringLiteral("translated");
    }
    bool isEmpty() const override { return false; }
};

TEST_F(EditBox, TheContextMenuHasThePlatformsOwnEntries) {
    EverythingTranslated translator;
    QCoreApplication::installTranslator(&translator);
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        QMenu* menu = OpenContextMenu(box);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(EntryTexts(menu),
                  (std::vector<QString>{"撤消(&U)", "重做(&R)", "-", "剪切(&T)", "复制(&C)",
                                        "粘贴(&P)", "删除(&D)", "-", "全选(&A)"}));
        guitest::SavePicture(menu, "edit-box-menu.png");
        // The entries show no shortcut beside them.
        for (const QAction* action : menu->actions()) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    QCoreApplication::removeTranslator(&translator);
}

struct EnablingCase {
    const char* name;
    std::function<void(QLineEdit* box)> prepare;
    QString clipboard;
    std::vector<QString> enabled;
};

TEST_F(EditBox, TheContextMenusEntriesAreEnabledByTheBoxsState) {
    const QString undo = "撤消(&U)", redo = "重做(&R)", cut = "剪切(&T)", copy = "复制(&C)",
                  paste = "粘贴(&P)", del = "删除(&D)", all = "全选(&A)";
    const std::vector<EnablingCase> cases = {
        {"empty box, empty clipboard", [](QLineEdit* box) { box->setText(""); }, "", {}},
        {"empty box, text on the clipboard",
         [](QLineEdit* box) { box->setText(""); },
         "5",
         {paste}},
        {"text set, nothing selected", [](QLineEdit* box) { box->setText("310"); }, "", {all}},
        {"part selected",
         [](QLineEdit* box) {
             box->setText("310");
             box->setSelection(0, 2);
         },
         "5",
         {cut, copy, paste, del, all}},
        {"all selected",
         [](QLineEdit* box) {
             box->setText("310");
             box->selectAll();
         },
         "",
         {cut, copy, del}},
        {"after typing",
         [](QLineEdit* box) {
             box->setText("");
             QTest::keyClicks(box, "31");
         },
         "",
         {undo, all}},
        {"after an undo",
         [](QLineEdit* box) {
             box->setText("3");
             box->end(false);
             QTest::keyClicks(box, "1");
             box->undo();
         },
         "",
         {redo, all}},
    };
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        for (const EnablingCase& c : cases) {
            SetClipboard(c.clipboard);
            c.prepare(box);
            QMenu* menu = OpenContextMenu(box);
            ASSERT_NE(menu, nullptr) << c.name;
            EXPECT_EQ(EnabledEntries(menu), c.enabled) << c.name;
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

struct EntryCase {
    const char* name;
    Qt::Key mnemonic;
    QString textAfter;
    QString selectedAfter;
    QString clipboardAfter;
};

TEST_F(EditBox, TheContextMenusEntriesDoTheBoxsOwnEditing) {
    // Each starts from "310" with "1" selected, "x" on the clipboard and
    // "0" typed last (so there is something to undo).
    const std::vector<EntryCase> cases = {
        {"cut", Qt::Key_T, "30", "", "1"},
        {"copy", Qt::Key_C, "310", "1", "1"},
        {"paste", Qt::Key_P, "3x0", "", "x"},
        {"delete", Qt::Key_D, "30", "", "x"},
        {"select all", Qt::Key_A, "310", "310", "x"},
        {"undo", Qt::Key_U, "31", "", "x"},
    };
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        for (const EntryCase& c : cases) {
            box->setText("31");
            box->end(false);
            QTest::keyClicks(box, "0");
            box->setSelection(1, 1);
            SetClipboard("x");
            ChooseFromMenu(box, c.mnemonic);
            EXPECT_EQ(box->text(), c.textAfter) << c.name;
            EXPECT_EQ(box->selectedText(), c.selectedAfter) << c.name;
            EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter) << c.name;
        }
        // Redo takes the undone typing back in.
        ChooseFromMenu(box, Qt::Key_R);
        EXPECT_EQ(box->text(), QStringLiteral("310"));
        // Typing after a deletion from the menu is a step of its own.
        box->setSelection(0, 1);
        ChooseFromMenu(box, Qt::Key_D);
        QTest::keyClicks(box, "4");
        box->undo();
        EXPECT_EQ(box->text(), QStringLiteral("10"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool undoneFirst;  // the box's last typing undone before the key
    QString after;
    bool opensMenu;
};

// Each starts from "31" with "0" typed after it, so there is a step to undo
// (or, undone first, one to redo).
TEST_F(EditBox, TakesThePlatformsKeysAndTypesNothingWithAlt) {
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier,
                                alt = Qt::AltModifier, shift = Qt::ShiftModifier;
    const std::vector<KeyCase> cases = {
        {"Ctrl+Z", Qt::Key_Z, ctrl, false, "31", false},
        {"Alt+Backspace", Qt::Key_Backspace, alt, false, "31", false},
        {"Ctrl+Y", Qt::Key_Y, ctrl, true, "310", false},
        {"Shift+F10", Qt::Key_F10, shift, false, "310", true},
        {"Menu", Qt::Key_Menu, none, false, "310", true},
        {"Alt+1", Qt::Key_1, alt, false, "310", false},
        {"Alt+A", Qt::Key_A, alt, false, "310", false},
        {"Alt+C", Qt::Key_C, alt, false, "310", false},
        {"Alt+M", Qt::Key_M, alt, false, "310", false},
        {"Alt+H", Qt::Key_H, alt, false, "310", false},
        {"Alt+Shift+A", Qt::Key_A, alt | shift, false, "310", false},
        {"Alt+Z", Qt::Key_Z, alt, false, "310", false},
        // The box's own keys are its own still.
        {"A", Qt::Key_A, none, false, "310a", false},
        {"Backspace", Qt::Key_Backspace, none, false, "31", false},
        {"Ctrl+Shift+Z", Qt::Key_Z, ctrl | shift, true, "310", false},
    };
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        for (const KeyCase& c : cases) {
            box->setText("31");
            box->end(false);
            QTest::keyClicks(box, "0");
            if (c.undoneFirst) {
                box->undo();
            }
            QTest::keyClick(box, c.key, c.modifiers);
            QWidget* popup = QApplication::activePopupWidget();
            EXPECT_EQ(qobject_cast<QMenu*>(popup) != nullptr, c.opensMenu) << c.name;
            if (popup != nullptr) {
                QTest::keyClick(popup, Qt::Key_Escape);
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.name;
            }
            EXPECT_EQ(box->text(), c.after) << c.name;
            // The box keeps the dialog's focus (whether the window is active yet
            // is the window system's business, and slow on a busy X server).
            EXPECT_EQ(window->focusWidget(), box) << c.name;
        }
        // A read-only box has nothing to undo by any key.
        box->setText("31");
        box->end(false);
        QTest::keyClicks(box, "0");
        box->setReadOnly(true);
        QTest::keyClick(box, Qt::Key_Z, ctrl);
        QTest::keyClick(box, Qt::Key_Backspace, alt);
        EXPECT_EQ(box->text(), QStringLiteral("310"));
        box->setReadOnly(false);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// The middle of the character at index in the box.
QPoint CharacterPoint(QLineEdit* box, int index) {
    box->setCursorPosition(index);
    const QPoint before = CursorPoint(box);
    box->setCursorPosition(index + 1);
    const QPoint after = CursorPoint(box);
    return {(before.x() + after.x()) / 2, before.y()};
}

TEST_F(EditBox, ADoubleClickSelectsTheWholeNumber) {
    struct ClickCase {
        QString text;
        int clicked;  // index of the character clicked
        QString selected;
    };
    const std::vector<ClickCase> cases = {
        {"77.5", 0, "77.5"},         {"77.5", 3, "77.5"},         {"77.5", 2, "77.5"},
        {"-1.25e-3", 4, "-1.25e-3"}, {"７７。５", 3, "７７。５"}, {"１２．５", 1, "１２．５"},
        {" 310 50", 2, "310"},       {" 310 50", 6, "50"},        {"3,5", 0, "3,5"},
    };
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        for (const ClickCase& c : cases) {
            box->setText(c.text);
            const QPoint at = CharacterPoint(box, c.clicked);
            box->deselect();
            QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, at);
            EXPECT_EQ(box->selectedText(), c.selected)
                << c.text.toStdString() << " at " << c.clicked;
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// The middle button pastes the window system's selection, where it has one
// (X11). Qt's offscreen platform has none: there the test is skipped, and
// it runs again on an X server with ORVELIN_REQUIRE_SELECTION set, where a
// missing selection fails it.
TEST_F(EditBox, TheSelectionPastedByTheMiddleButtonOrCtrlShiftInsertIsCut) {
    if (!QApplication::clipboard()->supportsSelection()) {
        if (qEnvironmentVariableIsSet("ORVELIN_REQUIRE_SELECTION")) {
            FAIL() << "the window system has no selection";
        }
        GTEST_SKIP() << "the window system has no selection";
    }
    // Only the X11 key bindings make Ctrl+Shift+Insert paste the selection.
    const bool pastesSelection = QKeySequence::keyBindings(QKeySequence::Paste)
                                     .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert));
    Prompts prompts;
    RunWithBox([&](QLineEdit* box, QWidget* window) {
        const std::vector<std::pair<QString, QString>> cases = {
            {"310\n", "a310b"}, {"310\r\n50", "a310b"}, {"9", "a9b"}};
        for (const auto& [selection, after] : cases) {
            box->setText(QStringLiteral("ab"));
            box->setCursorPosition(1);
            const QPoint between = CursorPoint(box);
            box->setCursorPosition(0);
            QApplication::clipboard()->setText(selection, QClipboard::Selection);
            QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, between);
            EXPECT_EQ(box->text(), after) << "middle button, " << selection.toStdString();

            if (!pastesSelection) {
                continue;
            }
            box->setText(QStringLiteral("ab"));
            box->setCursorPosition(1);
            QApplication::clipboard()->setText(selection, QClipboard::Selection);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(box->text(), after) << "Ctrl+Shift+Insert, " << selection.toStdString();
        }
        box->setText(QString());
        QApplication::clipboard()->setText(QStringLiteral("310\n"), QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.m_value, 310.0f);
    EXPECT_TRUE(prompts.Texts().empty());
}

}  // namespace
