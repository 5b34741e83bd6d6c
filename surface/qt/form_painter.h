#pragma once

#include <QPainter>
#include <QRegion>

#include "surface/core/form.h"

namespace surface::qt {

// Draws a form's client area within `dirtyPx` (logical pixels): the back
// colour, then every shown shape, label, line and picture from the back of the
// drawing order to the front. Text boxes and buttons are real widgets and are
// not drawn here.
void paintForm(QPainter& painter, const Form& form, const QRegion& dirtyPx);
// Has the pictures the form shows drawn ahead, on another thread, for a
// device pixel ratio of `dpr`: a window's next frame then finds them ready.
void preparePictures(const Form& form, qreal dpr);

}  // namespace surface::qt
