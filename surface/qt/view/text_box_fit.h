#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

namespace surface::qt {

// The font a text box shows `text` in: its designed font when the text fits
// the box, else the largest smaller pixel size of that font, down to half, that
// lets the whole text show. A face writes the regional designators into its
// boxes, and in some locales these are long words that the designed size
// would cut (fa_IR's afternoon word cut the Number Systems' Binary box to
// "0011" of "001101").
QFont fittingFont(const QLineEdit& box, const QFont& designed, const QString& text);

}  // namespace surface::qt
