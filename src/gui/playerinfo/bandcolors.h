#pragma once

#include <QColor>

#include "core/model/playerinfotext.h"

class QPalette;

namespace varrow {

// The colour an attribute of the band is written in: red, amber, green and blue, lighter when the
// palette is dark so that every band stays readable.
QColor bandColor(AttributeBand band, const QPalette& palette);

// Whether the palette draws dark text on light ground.
bool isLightPalette(const QPalette& palette);

}  // namespace varrow
