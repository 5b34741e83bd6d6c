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
// Draws only `line`, within `area`, over what the painter's device holds:
// where nothing lies in front of a line that has just come, the same pixels
// as painting the area whole.
void paintLineAlone(QPainter& painter, const Line& line, const QRegion& area);
// Has the pictures the form shows drawn ahead, on another thread, for a
// device pixel ratio of `dpr`: a window's next frame then finds them ready.
void preparePictures(const Form& form, qreal dpr);

}  // namespace surface::qt
