#pragma once

#include <QFont>

#include "platform/DialogUnits.h"
#include "platform/Resources.h"

namespace afx::backend {

// The font a dialog template asks for, resolved to what this system has.
QFont DialogFont(const DialogTemplate& dialogTemplate);

// The dialog base units of a font.
DialogBaseUnits BaseUnits(const QFont& font);

}  // namespace afx::backend
