// The floor for Orvelin's start-up: a bare Qt dialog with the main dialog's
// 23 controls (three push buttons, eight edit boxes, twelve texts) at about
// the same places, and nothing else: no template, no list of faces to choose
// from, no icon, no accessible names. It opens like Orvelin, with the same
// caption, and ends when it is closed or Escape is pressed, with status 0.
//
// Built twice: startup_floor in Qt's default face, and startup_floor_song
// with STARTUP_FLOOR_FACE naming the face that Orvelin's dialog is drawn in
// on a system with the project's fonts, at the template's 9 points, so that
// both load and draw the same glyphs.

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "bench/StartupFloorControls.h"

using namespace floor_dialog;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Orvelin"));
#ifdef STARTUP_FLOOR_FACE
    QFont font(QStringLiteral(STARTUP_FLOOR_FACE));
    font.setPointSize(9);
    dialog.setFont(font);
#endif
    dialog.setFixedSize(Pixels(320), Pixels(200));
    for (const Control& control : kControls) {
        QWidget* widget = nullptr;
        const QString text = QString::fromUtf8(control.text);
        switch (control.kind) {
            case Kind::Button:
                widget = new QPushButton(text, &dialog);
                break;
            case Kind::Edit:
                widget = new QLineEdit(text, &dialog);
                break;
            case Kind::Text: {
                auto* label = new QLabel(text, &dialog);
                label->setWordWrap(true);
                widget = label;
                break;
            }
        }
        widget->setGeometry(Pixels(control.x), Pixels(control.y), Pixels(control.cx),
                            Pixels(control.cy));
    }
    dialog.exec();
    return 0;
}
