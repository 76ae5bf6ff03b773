#pragma once

#include <QFont>

#include "platform/rules/DialogUnits.h"
#include "platform/vocabulary/ResourceData.h"

class QPaintDevice;

namespace afx::backend {

// The font a dialog template asks for, resolved to what this system has, at
// the pixel size its point size takes on this device.
QFont DialogFont(const DialogTemplate& dialogTemplate, const QPaintDevice& device);

// The dialog base units of a font as it is drawn on this device.
DialogBaseUnits BaseUnits(const QFont& font, const QPaintDevice& device);

}  // namespace afx::backend
