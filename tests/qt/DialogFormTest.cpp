// The windows the platform builds from dialog templates, looked at on the
// offscreen screen: size and positions in the template's font, the font
// itself, whether the texts fit, the frame, the controls and their texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/rules/DialogUnits.h"
#include "resources/Resource.h"
#include "tests/qt/DialogTestSupport.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ResourceScope.h"
#include "tests/support/TestDialogTemplate.h"

namespace {

using platformtest::ControlWidget;
using platformtest::DialogWidget;
using platformtest::RunDialog;
using testsupport::ResourceScope;

const QString kMainCaption = QStringLiteral("Orvelin");
const QString kAboutCaption = QStringLiteral("关于 Orvelin");
constexpr int kIconPixels = 32;

struct ProgramTemplate {
    const char* name;
    UINT id;
    QString caption;

    friend void PrintTo(const ProgramTemplate& t, std::ostream* os) { *os << t.name; }
};

const ProgramTemplate kProgramTemplates[] = {
    {"Main", IDD_ORVELIN_DIALOG, kMainCaption},
    {"About", IDD_ABOUTBOX, kAboutCaption},
};

std::string Name(const testing::TestParamInfo<ProgramTemplate>& info) {
    return info.param.name;
}

const DialogTemplate& TemplateOf(UINT id) {
    const DialogTemplate* found = AfxFindDialogTemplate(AfxGetResourceHandle(), id);
    if (found == nullptr) {
        throw std::runtime_error("no template " + std::to_string(id));
    }
    return *found;
}

bool IsIcon(const DialogItemTemplate& item) {
    return item.windowClass == kStaticClass && (item.style & SS_TYPEMASK) == SS_ICON;
}

// The controls of a dialog window, in the order the platform made them.
std::vector<QWidget*> Controls(QWidget* window) {
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// The pixel size a template's font must have in this window: its point size
// at the window's logical DPI, whatever DPI the toolkit's fonts were made at.
int TemplatePixelSize(const DialogTemplate& dialogTemplate, const QWidget* window) {
    return afx::FontPixelSize(dialogTemplate.pointSize, window->logicalDpiY());
}

// Dialog base units measured here from the face the window shows, taken at
// the template's pixel size straight from the font file's metrics (no paint
// device, so no DPI), the classic way: the average width of the 52 letters,
// rounded, and ascent plus descent.
afx::DialogBaseUnits FontsOwnBaseUnits(const DialogTemplate& dialogTemplate,
                                       const QWidget* window) {
    QFont face(QFontInfo(window->font()).family());
    face.setPixelSize(TemplatePixelSize(dialogTemplate, window));
    face.setHintingPreference(window->font().hintingPreference());
    face.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(face);
    const QList<quint32> glyphs = raw.glyphIndexesForString(kLetters);
    qreal letters = 0;
    for (const QPointF advance : raw.advancesForGlyphIndexes(glyphs)) {
        letters += advance.x();
    }
    return {(qRound(letters) + 26) / 52, qRound(raw.ascent()) + qRound(raw.descent())};
}

// The base units of a font as a widget draws it.
afx::DialogBaseUnits DrawnBaseUnits(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    return {(metrics.horizontalAdvance(kLetters) + 26) / 52, metrics.height()};
}

// The first and last pixel rows that a text inks when drawn at the top of a
// box of this width, as a static text draws it; -1, -1 for none.
std::pair<int, int> InkRows(const QFont& font, const QString& text, int width) {
    QImage image(width, 2 * QFontMetrics(font).height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.end();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

class ProgramTemplateOnScreen : public testing::TestWithParam<ProgramTemplate> {};

// The size comes from the font's own metrics at the template's point size,
// and the texts are drawn in that same font: the layout is the same on every
// platform plugin that shows the same face at the same DPI.
TEST_P(ProgramTemplateOnScreen, ClientAreaAndControlsAreTheTemplateInItsFontsUnits) {
    const DialogTemplate& dialogTemplate = TemplateOf(GetParam().id);
    CDialog dialog(GetParam().id);
    RunDialog(dialog, GetParam().caption, [&](QWidget* window) {
        const afx::DialogBaseUnits base = FontsOwnBaseUnits(dialogTemplate, window);
        RecordProperty("base_units", std::to_string(base.x) + " x " + std::to_string(base.y));
        RecordProperty("platform", QGuiApplication::platformName().toStdString());
        const afx::DialogBaseUnits drawn = DrawnBaseUnits(window);
        EXPECT_EQ(drawn.x, base.x) << "the font drawn is not the font measured";
        EXPECT_EQ(drawn.y, base.y) << "the font drawn is not the font measured";
        const QSize client(afx::MulDiv(dialogTemplate.cx, base.x, 4),
                           afx::MulDiv(dialogTemplate.cy, base.y, 8));
        RecordProperty("client_size",
                       std::to_string(window->width()) + " x " + std::to_string(window->height()));
        EXPECT_EQ(window->width(), client.width());
        EXPECT_EQ(window->height(), client.height());
        RECT rect{};
        dialog.GetClientRect(&rect);
        EXPECT_EQ(QSize(static_cast<int>(rect.right - rect.left),
                        static_cast<int>(rect.bottom - rect.top)),
                  client);

        const std::vector<QWidget*> controls = Controls(window);
        ASSERT_EQ(controls.size(), dialogTemplate.items.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogItemTemplate& item = dialogTemplate.items[i];
            QRect expected(afx::MulDiv(item.x, base.x, 4), afx::MulDiv(item.y, base.y, 8),
                           afx::MulDiv(item.cx, base.x, 4), afx::MulDiv(item.cy, base.y, 8));
            if (IsIcon(item)) {
                expected.setSize({kIconPixels, kIconPixels});
            }
            EXPECT_EQ(controls[i]->geometry(), expected) << "control " << i << ", id " << item.id;
            const afx::DialogBaseUnits drawnHere = DrawnBaseUnits(controls[i]);
            EXPECT_TRUE(drawnHere.x == base.x && drawnHere.y == base.y)
                << "control " << i << " draws in " << drawnHere.x << " x " << drawnHere.y;
        }
        guitest::SavePicture(window, std::string("platform-") + GetParam().name + ".png");
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

bool IsSongFace(const QString& family) {
    return family.startsWith(QStringLiteral("AR PL UMing")) || family == QStringLiteral("SimSun") ||
           family == QStringLiteral("NSimSun");
}

// The template asks for "宋体"; where that face is missing the platform takes
// the Song (Ming) face this system has, so that the texts keep their look and
// roughly their widths; a system without one (other Chinese fonts only) gets
// a face that has every character of the texts. Its size is the template's
// point size at the window's DPI.
TEST_P(ProgramTemplateOnScreen, FontIsASongFaceAtTheTemplatesPointSize) {
    const DialogTemplate& dialogTemplate = TemplateOf(GetParam().id);
    ASSERT_STREQ(dialogTemplate.typeface, "宋体");
    const QStringList families = QFontDatabase::families();
    const bool systemHasASongFace = std::any_of(families.begin(), families.end(), IsSongFace);
    CDialog dialog(GetParam().id);
    RunDialog(dialog, GetParam().caption, [&](QWidget* window) {
        const QFontInfo info(window->font());
        RecordProperty("font_family", info.family().toStdString());
        const QString family = info.family();
        if (systemHasASongFace) {
            EXPECT_TRUE(IsSongFace(family)) << family.toStdString();
        }
        EXPECT_EQ(info.pixelSize(), TemplatePixelSize(dialogTemplate, window));
        EXPECT_EQ(info.pointSize(), dialogTemplate.pointSize);
        EXPECT_FALSE(info.bold());
        EXPECT_FALSE(info.italic());

        QFont face(family);
        face.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont raw = QRawFont::fromFont(face);
        for (const DialogItemTemplate& item : dialogTemplate.items) {
            const QString text = QString::fromUtf8(item.text ? item.text : "");
            for (const char32_t c : text.toUcs4()) {
                EXPECT_TRUE(QChar::isSpace(c) || raw.supportsCharacter(c))
                    << family.toStdString() << " has no U+" << std::hex << static_cast<unsigned>(c)
                    << " of \"" << item.text << '"';
            }
        }
        for (QWidget* control : Controls(window)) {
            EXPECT_EQ(QFontInfo(control->font()).family(), family);
            EXPECT_EQ(QFontInfo(control->font()).pixelSize(), info.pixelSize());
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST_P(ProgramTemplateOnScreen, EveryStaticTextFitsItsBox) {
    const DialogTemplate& dialogTemplate = TemplateOf(GetParam().id);
    CDialog dialog(GetParam().id);
    RunDialog(dialog, GetParam().caption, [&](QWidget* window) {
        const std::vector<QWidget*> controls = Controls(window);
        ASSERT_EQ(controls.size(), dialogTemplate.items.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogItemTemplate& item = dialogTemplate.items[i];
            if (item.windowClass != kStaticClass || IsIcon(item)) {
                continue;
            }
            auto* label = qobject_cast<QLabel*>(controls[i]);
            ASSERT_NE(label, nullptr) << "control " << i;
            const QRect box = label->contentsRect();
            const QFontMetrics metrics(label->font());
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, label->text());
            std::ostringstream described;
            described << '"' << label->text().toStdString() << "\" needs " << needed.width()
                      << " x " << needed.height() << " px in a box of " << box.width() << " x "
                      << box.height() << " px (" << item.cx << " x " << item.cy << " du)";
            const std::string numbers = described.str();
            EXPECT_LE(needed.width(), box.width()) << numbers;
            if (box.height() >= metrics.height()) {
                EXPECT_LE(needed.height(), box.height()) << numbers;
                continue;
            }
            // A box lower than one line (the "=" between two edit boxes) cuts
            // the line off at its foot: enough when the glyphs themselves
            // stand inside it.
            const auto [inkTop, inkBottom] = InkRows(label->font(), label->text(), box.width());
            described << ", ink rows " << inkTop << " to " << inkBottom;
            RecordProperty("lower_than_a_line", described.str());
            EXPECT_TRUE(inkTop >= 0 && inkBottom < box.height())
                << numbers << ": its ink takes rows " << inkTop << " to " << inkBottom;
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(Templates, ProgramTemplateOnScreen, testing::ValuesIn(kProgramTemplates),
                         Name);

TEST(MainDialogWindow, HasItsCaptionAndOneSizeWithoutMinimizeOrMaximize) {
    CDialog dialog(IDD_ORVELIN_DIALOG);
    RunDialog(dialog, kMainCaption, [&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), kMainCaption);
        EXPECT_EQ(window->minimumSize(), window->size());
        EXPECT_EQ(window->maximumSize(), window->size());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint))
            << "without it the window manager adds the buttons the template leaves out";
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(MainDialogWindow, ControlsComeInTemplateOrderWithTheirKindsAndTexts) {
    const DialogTemplate& dialogTemplate = TemplateOf(IDD_ORVELIN_DIALOG);
    CDialog dialog(IDD_ORVELIN_DIALOG);
    RunDialog(dialog, kMainCaption, [&](QWidget* window) {
        const std::vector<QWidget*> controls = Controls(window);
        ASSERT_EQ(controls.size(), dialogTemplate.items.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogItemTemplate& item = dialogTemplate.items[i];
            const QString text = QString::fromUtf8(item.text);
            SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(item.id));
            if (item.id != IDC_STATIC) {
                EXPECT_EQ(ControlWidget(dialog, item.id), controls[i]);
            }
            switch (item.windowClass) {
                case kButtonClass: {
                    auto* button = qobject_cast<QPushButton*>(controls[i]);
                    ASSERT_NE(button, nullptr);
                    EXPECT_EQ(button->text(), text);
                    EXPECT_EQ(button->isDefault(), item.id == IDC_SHOW_HELP);
                    break;
                }
                case kEditClass: {
                    auto* edit = qobject_cast<QLineEdit*>(controls[i]);
                    ASSERT_NE(edit, nullptr) << "an edit box is one line";
                    EXPECT_TRUE(edit->hasFrame());
                    EXPECT_FALSE(edit->isReadOnly());
                    EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max())
                        << "QLineEdit's limit would cut the program's text: the box keeps "
                           "the platform's limit itself";
                    break;
                }
                default: {
                    auto* label = qobject_cast<QLabel*>(controls[i]);
                    ASSERT_NE(label, nullptr);
                    EXPECT_EQ(label->text(), text);
                    EXPECT_EQ(label->textFormat(), Qt::PlainText);
                    break;
                }
            }
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// A 54-unit box holds a few digits; a longer text scrolls and the cursor
// stays in sight.
TEST(MainDialogWindow, EditBoxTakesALongTextAndKeepsTheCursorInSight) {
    CDialog dialog(IDD_ORVELIN_DIALOG);
    RunDialog(dialog, kMainCaption, [&](QWidget* window) {
        auto* edit = qobject_cast<QLineEdit*>(ControlWidget(dialog, IDC_VOLTAGE));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->clear();
        const QString typed = QStringLiteral("12345678901234567890123456789012345678901234567890");
        QTest::keyClicks(edit, typed);
        EXPECT_EQ(edit->text(), typed);
        EXPECT_EQ(edit->cursorPosition(), typed.size());
        EXPECT_GT(QFontMetrics(edit->font()).horizontalAdvance(typed), edit->width());
        // The box scrolls as it is painted, and on a display server it is
        // painted once the server has shown the window: that may take more
        // than one pass of the event loop.
        const auto cursorRect = [edit] {
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        };
        const bool inSight = guitest::WaitUntil(
            "the cursor in sight", [&] { return edit->rect().contains(cursorRect().center()); });
        const QRect cursor = cursorRect();
        EXPECT_TRUE(inSight) << cursor.x() << "," << cursor.y() << " in a box " << edit->width()
                             << " wide";
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// A template of this test's own: one static that takes '&' as a mnemonic mark
// and one that shows it as it is.
constexpr int kPrefixed = 50;
constexpr int kLiteral = 51;
constexpr UINT kStaticsTemplateId = 300;

constexpr DialogItemTemplate kStaticItems[] = {
    {WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 5, 5, 100, 10, kPrefixed, kStaticClass, "a&&b&c", 0, 0},
    {WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 5, 20, 100, 10, kLiteral, kStaticClass,
     "a&&b&c", 0, 0},
};
constexpr DialogTemplate kStaticsTemplate =
    testsupport::TestDialogTemplate("Statics", 120, 40, kStaticItems);
constexpr DialogResource kStaticsDialogs[] = {{kStaticsTemplateId, 0, &kStaticsTemplate}};
constexpr ResourceModule kStaticsModule{kStaticsDialogs, {}, {}, {}, nullptr};

QString LabelText(const CWnd& dialog, int id) {
    auto* label = qobject_cast<QLabel*>(ControlWidget(dialog, id));
    return label ? label->text() : QStringLiteral("<no label>");
}

TEST(StaticText, AmpersandMarksAMnemonicUnlessTheStaticSaysNoPrefix) {
    const ResourceScope resources(&kStaticsModule);
    CDialog dialog(kStaticsTemplateId);
    RunDialog(dialog, QStringLiteral("Statics"), [&](QWidget* window) {
        EXPECT_EQ(LabelText(dialog, kPrefixed), QStringLiteral("a&bc"));
        EXPECT_EQ(LabelText(dialog, kLiteral), QStringLiteral("a&&b&c"));

        // A text set later is shown by the same rule.
        const struct {
            const char* text;
            const char* shown;
        } cases[] = {
            {"&Help", "Help"}, {"end&", "end"},    {"&&&x", "&x"},
            {"&&", "&"},       {"plain", "plain"}, {"", ""},
        };
        for (const auto& c : cases) {
            afx::backend::WriteText(dialog.GetDlgItemHandle(kPrefixed), c.text);
            afx::backend::WriteText(dialog.GetDlgItemHandle(kLiteral), c.text);
            EXPECT_EQ(LabelText(dialog, kPrefixed), QString::fromUtf8(c.shown)) << c.text;
            EXPECT_EQ(LabelText(dialog, kLiteral), QString::fromUtf8(c.text)) << c.text;
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_EQ(DialogWidget(dialog), nullptr);
}

}  // namespace
