#pragma once

#include <QRectF>
#include <QString>
#include <vector>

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

// Everything a control may paint, in client pixels, including the half of a
// wide border or line that lies outside its rectangle.
QRectF drawnArea(const Control& control);
// The stretch of a slanting line's stroke that can show, as fractions of the
// way from its start to its end: where an end lies under a filled shape in
// front of the line, the stroke there cannot show, as at the hub of a fan of
// rays under a disc. The whole line for a level or upright one.
struct StrokeSpan {
    qreal from = 0;
    qreal to = 1;
    bool hidden() const { return from >= to; }
};
StrokeSpan unhiddenSpan(const Line& line);
// Boxes that together cover all a line shows: its drawn area for a level or
// upright line, short pieces along the span of a slanting one that can show,
// whose box is mostly empty.
std::vector<QRectF> strokePieces(const Line& line);
// Whether a line may show any pixel of `area`: for a slanting one, whether
// the part of its stroke in `span` passes near enough, not merely its box.
bool strokeReaches(const Line& line, const QRectF& area, StrokeSpan span);
// The part of the client area where a control is allowed to draw: its
// containers' rectangles; the whole area for a control outside any.
QRectF containerClip(const Control& control, const QRectF& whole);
// Shown, and so are all the picture boxes holding it.
bool isShown(const Control& control);

}  // namespace surface::qt
