#pragma once

#include <QColor>
#include <QFont>

#include "surface/core/colour.h"
#include "surface/core/controls.h"

namespace surface::qt {

// A form colour (0xBBGGRR or a system colour) as Qt draws it.
QColor toQColor(Colour colour);

// A designed font on this machine: the old family names map to installed
// metric-compatible faces, and the size in points becomes pixels at the 96 dpi
// the forms were designed for.
QFont toQFont(const Font& font);

// A designed horizontal alignment of text.
Qt::Alignment toQtAlignment(Alignment alignment);

}  // namespace surface::qt
