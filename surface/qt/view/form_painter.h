#pragma once

#include <QPainter>
#include <QRegion>

#include "surface/core/form.h"

namespace surface::qt {

class PictureStore;

// Draws a form's client area within `dirtyPx` (logical pixels): the back
// colour, then every shown shape, label, line and picture from the back of the
// drawing order to the front, its pictures from `pictures`. Text boxes and
// buttons are real widgets and are not drawn here.
void paintForm(QPainter& painter, const Form& form, const QRegion& dirtyPx, PictureStore& pictures);
// Has the pictures the form shows rendered ahead, at a device pixel ratio of
// `dpr`, for the window's next frame.
void preparePictures(const Form& form, qreal dpr, PictureStore& pictures);

}  // namespace surface::qt
