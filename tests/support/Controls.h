#pragma once

// Finding the controls of a dialog window, for the tests and fuzz targets
// that drive it. Needs no test framework.

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace guitest {

QLineEdit* EditAt(QWidget* dialog, int index);  // the index-th edit box, template order
QPushButton* ButtonWithText(QWidget* dialog, const QString& text);

}  // namespace guitest
