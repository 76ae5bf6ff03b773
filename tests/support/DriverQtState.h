#pragma once

// What the Qt driver's answers (DriverQtAnswers.cpp) and its calls
// (DriverQt.cpp) share: the windows it serves, and the input it sends as a
// user does.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/support/Driver.h"

namespace drive {

// The windows this driver serves; the queues and records are DriverQueue.h's.
struct State {
    std::vector<QPointer<QWidget>> running;  // dialogs whose steps run, innermost last
    QPointer<QMessageBox> answering;         // the box whose answer runs
    // Windows that have had their step or answer: a window is shown again
    // when it is restored or resized, and each run has a window of its own.
    std::vector<QPointer<QWidget>> served;
};

State& TheState();

std::string Utf8(const QString& text);
// The caption of the window's owner; empty for none.
std::string OwnerCaptionOf(const QWidget* window);

// A key as the user presses it on the widget that has the focus.
void SendKey(QWidget* target, Key key);

}  // namespace drive
