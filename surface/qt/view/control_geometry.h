#pragma once

#include <QRectF>
#include <QString>

#include "surface/core/controls.h"

namespace surface::qt {

// Logical pixels from twips, kept fractional so nothing drifts.
QRectF toPixels(const Rect& twips);
QRect enclosingPixels(const QRectF& px);

// A label's caption as Qt lays it out (line breaks as '\n').
QString captionText(const Label& label);
// The caption as the label shows it, lines joined by '\n'; a label that wraps
// its words breaks its lines only at blanks.
QString laidOutCaption(const Label& label);
// Where a label is drawn in the client area: its designed rectangle, or the
// rectangle of its text when it is sized to its text (kept at its left edge,
// its right edge or its centre by its alignment, and at its top).
QRectF labelArea(const Label& label);
// How far into `room` pixels a line `width` pixels wide starts, aligned left,
// right or centred.
qreal alignedIndent(Alignment alignment, qreal room, qreal width);

// Everything a control may paint, in client pixels: its rectangle (a
// label's text) with the edges that reach beyond it, a line's stroke with
// the half of its width outside its ends. A control that changes repaints
// this area as it was and as it is.
QRectF drawnArea(const Control& control);
// The part of the client area where a control is allowed to draw: its
// containers' rectangles; the whole area for a control outside any.
QRectF containerClip(const Control& control, const QRectF& whole);
// Shown, and so are all the picture boxes holding it.
bool isShown(const Control& control);

}  // namespace surface::qt
