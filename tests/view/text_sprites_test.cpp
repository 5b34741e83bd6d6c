// Large text copied from a drawing kept before is, pixel for pixel, the text
// drawn on the spot, over whatever lies beneath, wherever it falls on the
// device's pixel grid and at every pixel ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>

#include "surface/qt/control_geometry.h"
#include "surface/qt/qt_style.h"
#include "surface/qt/render.h"
#include "surface/qt/text_sprites.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using surface::qt::TextSprites;

// A ground of every shade, so a blend that is off anywhere shows.
QImage ground(QSize size, qreal dpr)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y) % 256));
    image.setDevicePixelRatio(dpr);
    return image;
}

void prepare(QPainter& painter, int pixelSize, QColor colour, const QRectF& clip)
{
    if (!clip.isEmpty()) painter.setClipRect(clip);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
}

struct TextRow {
    QString text;
    int pixelSize;
    int flags;
    QRectF area;  // logical pixels
    qreal dpr;
    QColor colour;
    QRectF clip = {};  // logical pixels; none when empty
    friend void PrintTo(const TextRow& row, std::ostream* out)
    {
        *out << '"' << row.text.toStdString() << "\" at " << row.area.x() << ", " << row.area.y() << ", pixel ratio "
             << row.dpr;
    }
};

class TextSpritesTest : public ::testing::TestWithParam<TextRow> {};

TEST_P(TextSpritesTest, CopiedTextIsTheTextDrawn)
{
    const TextRow& row = GetParam();
    const QImage before = ground(QSize(420, 240), row.dpr);
    // The first time the copy is made, the second time it is the one kept;
    // a third, a fraction of a pixel away, needs one of its own.
    const QRectF areas[] = {row.area, row.area, row.area.translated(0.37, 0.61)};
    for (const QRectF& area : areas) {
        QImage drawn = before;
        {
            QPainter painter(&drawn);
            prepare(painter, row.pixelSize, row.colour, row.clip);
            painter.drawText(area, row.flags, row.text);
        }
        ASSERT_NE(drawn, before);
        QImage copied = before;
        {
            QPainter painter(&copied);
            prepare(painter, row.pixelSize, row.colour, row.clip);
            ASSERT_TRUE(TextSprites::instance().draw(painter, area, row.flags, row.text));
        }
        EXPECT_EQ(copied, drawn) << "at " << area.x() << ", " << area.y();
    }
}

constexpr int Centred = Qt::AlignHCenter | Qt::AlignTop;

INSTANTIATE_TEST_SUITE_P(
    Texts, TextSpritesTest,
    ::testing::Values(
        TextRow{"59", 84, Centred, QRectF(5, 6, 94, 94), 1.0, QColor(0, 0, 192)},
        TextRow{"07", 84, Centred, QRectF(5.4, 6.8666, 94.2, 94), 1.0, QColor(255, 255, 255)},
        TextRow{"PM", 70, Qt::AlignLeft | Qt::AlignTop, QRectF(20.2, 3.1, 131, 94), 1.0, QColor(128, 128, 128)},
        TextRow{"23", 84, Centred, QRectF(5.2, 6.0666, 94, 94), 1.5, QColor(192, 192, 255)},
        TextRow{"Åg", 60, Centred, QRectF(10.5, 20.25, 90, 70), 2.0, QColor(255, 255, 0)},
        // A repaint of a corner of the text alone.
        TextRow{"36", 84, Centred, QRectF(5.4, 6.8666, 94, 94), 1.0, QColor(0, 0, 192), QRectF(30, 40, 25, 30)},
        TextRow{"36", 84, Centred, QRectF(5.4, 6.8666, 94, 94), 1.5, QColor(0, 0, 192), QRectF(30.2, 40.6, 25.3, 30)},
        // Text wider than its area is cut at the area's edges.
        TextRow{"8888", 84, Centred, QRectF(40.4, 10.2, 94, 94), 1.0, QColor(0, 0, 0)}));

TEST(TextSprites, SmallTextIsDrawnDirectly)
{
    QImage image = ground(QSize(200, 100), 1.0);
    QPainter painter(&image);
    prepare(painter, TextSprites::MinPixelSize - 1, Qt::black, {});
    EXPECT_FALSE(TextSprites::instance().draw(painter, QRectF(0, 0, 200, 100), Centred, "12"));
    // The same size drawn at twice the pixels is large.
    painter.scale(2, 2);
    EXPECT_TRUE(TextSprites::instance().draw(painter, QRectF(0, 0, 100, 50), Centred, "12"));
}

// Ink far beyond the line's box, as a stack of accents makes, is not copied:
// it is left to be drawn directly, each time.
TEST(TextSprites, TextReachingFarBeyondItsLineIsDrawnDirectly)
{
    const QString stacked = QStringLiteral("x") + QString(12, QChar(0x0302));
    for (int time = 0; time < 2; ++time) {
        QImage image = ground(QSize(300, 300), 1.0);
        const QImage before = image;
        QPainter painter(&image);
        prepare(painter, 80, Qt::black, {});
        EXPECT_FALSE(TextSprites::instance().draw(painter, QRectF(100, 200, 100, 100), Centred, stacked));
        painter.end();
        EXPECT_EQ(image, before);
    }
}

// Large numerals on a window, at places that are not whole pixels, at three
// pixel ratios: the same pixels as the text drawn there.
TEST_F(ViewFixture, LargeLabelsOnAWindowAreTheTextDrawn)
{
    using namespace surface;
    const Font numerals{"Arial", 63, true};
    const Rect places[] = {{px(5), 97, px(94), px(94)}, {1562, px(100), px(94), px(94)}};
    Form& form = open("frmNumerals", [&](Form& f) {
        for (const Rect& place : places) {
            auto& label = f.add<Label>("lblNumber");
            label.setBounds(place);
            label.designFont(numerals);
            label.designAlignment(Alignment::Center);
            label.designTransparent(true);
            label.designAutoSize(true);
            label.designFore(Colour(0xC0C0FF));
            label.setCaption("47");
        }
    });

    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        const QImage rendered = qt::renderClientArea(form, dpr);
        QImage expected(rendered.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(dpr);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
            painter.setFont(qt::toQFont(numerals));
            painter.setPen(qt::toQColor(Colour(0xC0C0FF)));
            for (const auto& control : form.controls()) {
                if (control->kind() != ControlKind::Label) continue;
                const auto& label = static_cast<const Label&>(*control);
                painter.drawText(qt::labelArea(label), Centred, qt::laidOutCaption(label));
            }
        }
        EXPECT_EQ(rendered.convertToFormat(QImage::Format_RGB32), expected) << "pixel ratio " << dpr;
    }
}

}  // namespace
}  // namespace view_tests
