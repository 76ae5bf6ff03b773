// Draws the picture of the main dialog for the documentation: the dialog runs
// for real under Qt's offscreen platform, the first worked example is typed
// into its boxes (310 V, 50 kHz, 200 mT, K = 4, a ring of 25 x 15 x 10 mm),
// Calculate is pressed, and once the turn count reads 77.5 the dialog's window
// is saved as a PNG and the dialog is cancelled with Escape.
//
//   dialog_picture OUT.png
//
// Exits with 1, and writes nothing, when the dialog does not show that result.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"

namespace {

// The seven input boxes, in template order, and what the eighth must show.
constexpr std::array<const char*, 7> kExample = {"310", "50", "200", "4", "25", "15", "10"};
constexpr const char* kTurns = "77.5";
constexpr int kGiveUpMilliseconds = 30000;

QPushButton* ButtonWithText(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

void PressEscape(QWidget* window) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QApplication::sendEvent(window, &release);
}

// Fills the boxes, calculates and saves the picture; an empty text when all
// went well, else what went wrong.
std::string Draw(QWidget* window, const QString& path) {
    const auto edits = window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    if (edits.size() != static_cast<qsizetype>(kExample.size()) + 1) {
        return "the dialog has " + std::to_string(edits.size()) + " edit boxes, not 8";
    }
    for (std::size_t i = 0; i < kExample.size(); ++i) {
        edits[static_cast<qsizetype>(i)]->setText(QString::fromUtf8(kExample[i]));
    }
    QPushButton* calculate = ButtonWithText(window, QStringLiteral("计算结果"));
    if (calculate == nullptr) {
        return "the dialog has no Calculate button";
    }
    calculate->click();
    const QString turns = edits.back()->text();
    if (turns != QString::fromUtf8(kTurns)) {
        return "the turn count reads \"" + turns.toStdString() + "\", not " + kTurns;
    }
    if (!window->grab().save(path, "PNG")) {
        return "cannot write " + path.toStdString();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog_picture OUT.png\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt is given the tool's name alone, as the platform gives it the program's.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    AfxSetResourceHandle(&g_programResources);
    AfxGetApp()->InitApplication();

    std::string failure = "the main dialog did not open";
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr || !window->isVisible() ||
            window->windowTitle() != QStringLiteral("Orvelin")) {
            return;
        }
        poll.stop();
        failure = Draw(window, path);
        PressEscape(window);
    });
    QTimer::singleShot(kGiveUpMilliseconds, [&] {
        std::fprintf(stderr, "dialog_picture: %s within %d s\n", failure.c_str(),
                     kGiveUpMilliseconds / 1000);
        std::_Exit(1);
    });
    poll.start();

    COrvelinDlg dialog;
    dialog.DoModal();
    if (!failure.empty()) {
        std::fprintf(stderr, "dialog_picture: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
