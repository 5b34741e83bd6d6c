#include "text_box_fit.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace surface::qt {

namespace {

// A line edit keeps this much room free on either side of its text, and
// one pixel for the cursor.
constexpr qreal InnerMargin = 2;
constexpr qreal CursorWidth = 1;

// The width the box lays its text out in.
qreal room(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * InnerMargin - CursorWidth;
}

}  // namespace

QFont fittingFont(const QLineEdit& box, const QFont& designed, const QString& text)
{
    const qreal width = room(box);
    const qreal needed = QFontMetricsF(designed).horizontalAdvance(text);
    // The faces' fonts are sized in pixels.
    const int designedPixels = designed.pixelSize();
    if (needed <= width || width <= 0 || designedPixels <= 1) return designed;
    QFont smaller = designed;
    const int floor = std::max(1, designedPixels / 2);
    int pixels = std::clamp(static_cast<int>(designedPixels * width / needed), floor, designedPixels - 1);
    smaller.setPixelSize(pixels);
    while (pixels > floor && QFontMetricsF(smaller).horizontalAdvance(text) > width) smaller.setPixelSize(--pixels);
    return smaller;
}

}  // namespace surface::qt
