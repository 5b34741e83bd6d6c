// A small disc copied from one drawn before is, pixel for pixel, the disc
// filled on the spot, over whatever lies beneath.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "surface/qt/control_geometry.h"
#include "surface/qt/disc_sprites.h"
#include "surface/qt/qt_style.h"
#include "surface/qt/render.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using surface::qt::DiscSprites;

// A ground of every shade, so a blend that is off anywhere shows.
QImage ground(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y) % 256));
    return image;
}

struct DiscRow {
    QSize size;
    QRgb colour;
};

class DiscSpritesTest : public ::testing::TestWithParam<DiscRow> {};

TEST_P(DiscSpritesTest, ACopiedDiscIsTheDiscFilled)
{
    const DiscRow& row = GetParam();
    const QPoint at(3, 4);
    QImage filled = ground(row.size + QSize(8, 8));
    QImage copied = filled;
    {
        QPainter painter(&filled);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(row.colour));
        painter.drawEllipse(QRectF(at, QSizeF(row.size)));
    }
    const QImage disc = DiscSprites::instance().disc(row.size, row.colour);
    ASSERT_FALSE(disc.isNull());
    {
        QPainter painter(&copied);
        painter.drawImage(at, disc);
    }
    EXPECT_EQ(copied, filled);
    // The second time it is the copy kept.
    EXPECT_EQ(DiscSprites::instance().disc(row.size, row.colour).cacheKey(), disc.cacheKey());
}

INSTANTIATE_TEST_SUITE_P(
    Discs, DiscSpritesTest,
    ::testing::Values(DiscRow{QSize(1, 1), qRgb(255, 0, 0)}, DiscRow{QSize(6, 6), qRgb(0, 128, 255)},
                      DiscRow{QSize(12, 12), qRgb(255, 255, 192)}, DiscRow{QSize(21, 20), qRgb(64, 0, 64)},
                      DiscRow{QSize(DiscSprites::MaxSide, 17), qRgb(0, 0, 0)},
                      DiscRow{QSize(DiscSprites::MaxSide, DiscSprites::MaxSide), qRgb(255, 255, 255)}));

TEST(DiscSprites, LargeOrEmptyBoxesAreNotKept)
{
    EXPECT_TRUE(DiscSprites::instance().disc(QSize(DiscSprites::MaxSide + 1, 10), qRgb(1, 2, 3)).isNull());
    EXPECT_TRUE(DiscSprites::instance().disc(QSize(10, DiscSprites::MaxSide + 1), qRgb(1, 2, 3)).isNull());
    EXPECT_TRUE(DiscSprites::instance().disc(QSize(0, 10), qRgb(1, 2, 3)).isNull());
}

// Small discs on a window, at places that are not whole pixels: each lies on
// the box of its place rounded to whole pixels (a circle in a box that is not
// square on the square centred in it), as a disc filled there would.
TEST_F(ViewFixture, DiscsOnAWindowLieWhereTheyWouldBeFilled)
{
    using namespace surface;
    struct Disc {
        ShapeKind kind;
        Rect place;  // twips
        Colour colour;
    };
    const Disc discs[] = {
        {ShapeKind::Circle, {100, 100, 180, 180}, Colour(0x0000FF)},
        {ShapeKind::Oval, {700, 107, 250, 140}, Colour(0x00C000)},
        {ShapeKind::Circle, {1300, 95, 400, 260}, Colour(0xC0FFFF)},
        {ShapeKind::Circle, {2000, 1003, 22, 22}, Colour(0x400040)},
    };
    Form& form = open("frmDiscs", [&](Form& f) {
        for (const Disc& d : discs) {
            auto& shape = f.add<Shape>("shpDisc");
            shape.designSolid(d.kind, d.colour);
            shape.setBounds(d.place);
        }
    });

    QImage expected(qt::renderClientArea(form).size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const auto whole = [](QPointF p) { return QPointF(std::round(p.x()), std::round(p.y())); };
        for (const Disc& d : discs) {
            QRectF box = qt::toPixels(d.place);
            if (d.kind == ShapeKind::Circle) {
                const qreal side = std::min(box.width(), box.height());
                box = QRectF(whole(box.center() - QPointF(side / 2, side / 2)),
                             QSizeF(std::round(side), std::round(side)));
            } else {
                box = QRectF(whole(box.topLeft()), whole(box.bottomRight()));
            }
            painter.setBrush(qt::toQColor(d.colour));
            painter.drawEllipse(box);
        }
    }
    EXPECT_EQ(qt::renderClientArea(form).convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace view_tests
