#pragma once

#include <QImage>

#include "surface/core/form.h"

namespace surface::qt {

// The client area of an open form exactly as its window shows it (drawn
// controls, text boxes and buttons, without frame or menu bar), one pixel per
// 15 twips at `dpr` 1. Needs a QApplication but no window on screen.
QImage renderClientArea(Form& form, qreal dpr = 1.0);

}  // namespace surface::qt
