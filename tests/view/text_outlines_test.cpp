// Large text filled from its kept outline is, pixel for pixel, the text drawn
// on the spot: at each alignment, at places between pixels, at the pixel
// ratios a desktop uses, and the second time from the outline kept; a line
// of characters kept from other lines is put together from theirs.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "surface/core/controls.h"
#include "surface/qt/qt_style.h"
#include "surface/qt/text_outlines.h"

namespace view_tests {
namespace {

using surface::qt::TextOutlines;

struct OutlineRow {
    const char* text;
    double points;
    bool bold;
    surface::Alignment alignment;
    QPointF corner;  // of the text's area, in logical pixels
    qreal ratio;
    bool kept;  // whether the text's place lets a kept outline be filled there
};

class TextOutlinesTest : public ::testing::TestWithParam<OutlineRow> {};

QImage canvas(qreal ratio)
{
    QImage image(QSize(520, 120) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0x80, 0x00, 0x00));
    return image;
}

TEST_P(TextOutlinesTest, FillsTheSamePixelsAsDrawingTheText)
{
    const OutlineRow& row = GetParam();
    const QFont font = surface::qt::toQFont(surface::Font{"Arial", row.points, row.bold});
    const QRectF area(row.corner, QSizeF(200, 100));
    const QString text = QString::fromUtf8(row.text);
    QImage drawn = canvas(row.ratio);
    QImage filled = canvas(row.ratio);
    for (int pass = 0; pass < 2; ++pass) {
        for (QImage* image : {&drawn, &filled}) {
            QPainter painter(image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(font);
            painter.setPen(QColor(0xC0, 0xC0, 0xFF));
            ASSERT_TRUE(TextOutlines::drawnFromOutlines(font, painter.deviceTransform()));
            EXPECT_EQ(TextOutlines::keptPlace(painter.deviceTransform(), area.topLeft(), 0).has_value(), row.kept);
            if (image == &drawn)
                painter.drawText(area, static_cast<int>(surface::qt::toQtAlignment(row.alignment) | Qt::AlignTop),
                                 text);
            else
                TextOutlines::instance().draw(painter, area, row.alignment, text);
        }
        EXPECT_EQ(filled, drawn) << "pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Captions, TextOutlinesTest,
    ::testing::Values(OutlineRow{"07", 63, true, surface::Alignment::Center, QPointF(5, 6), 1.0, true},
                      OutlineRow{"AM", 63, true, surface::Alignment::Center, QPointF(302, 6), 1.0, true},
                      // Centred half of 1/64 px past a step: the toolkit cuts it down.
                      OutlineRow{"PM", 63, false, surface::Alignment::Center, QPointF(5, 6), 1.0, true},
                      OutlineRow{"59", 63, true, surface::Alignment::Left, QPointF(0, 0), 1.0, true},
                      OutlineRow{"12:00", 54, false, surface::Alignment::Right, QPointF(1, 2), 1.0, true},
                      OutlineRow{"46", 36, true, surface::Alignment::Center, QPointF(3.5, 1), 2.0, true},
                      // Its "0" and ":" kept from "12:00" above, the rest loaded now.
                      OutlineRow{"09:57", 54, false, surface::Alignment::Right, QPointF(1, 2), 1.0, true},
                      // A combining mark, placed by laying out the line: it is drawn.
                      OutlineRow{"e\xCC\x81", 63, true, surface::Alignment::Left, QPointF(0, 0), 1.0, true},
                      OutlineRow{"AM", 63, true, surface::Alignment::Center, QPointF(2.4, 6), 1.0, false},
                      OutlineRow{"38", 63, true, surface::Alignment::Center, QPointF(5, 6), 1.5, false},
                      OutlineRow{"07", 63, true, surface::Alignment::Center, QPointF(2.4, 3.7), 1.0, false}));

TEST(TextOutlines, TextTheGlyphCacheHoldsIsLeftToIt)
{
    const QFont small = surface::qt::toQFont(surface::Font{"Arial", 13.5, true});
    EXPECT_FALSE(TextOutlines::drawnFromOutlines(small, QTransform()));
    EXPECT_FALSE(TextOutlines::drawnFromOutlines(small, QTransform::fromScale(2, 2)));
    const QFont large = surface::qt::toQFont(surface::Font{"Arial", 63, true});
    EXPECT_TRUE(TextOutlines::drawnFromOutlines(large, QTransform()));
}

}  // namespace
}  // namespace view_tests
