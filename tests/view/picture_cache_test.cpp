// Pictures drawn ahead on another thread are the pictures drawn on the spot:
// the same pixels, for pictures that exist, and nothing for those that do not.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "surface/qt/picture_cache.h"

namespace view_tests {
namespace {

using surface::qt::PictureCache;

// The picture as the toolkit draws it straight from its file.
QImage drawnDirectly(const QString& name, QSize size, qreal dpr)
{
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(name));
    // The image keeps a device pixel ratio of 1, so the painter works in device pixels and the
    // target rectangle below is scaled by hand. A 34 by 22 picture at ratio 1.5 gives 51 by 33
    // pixels.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size * dpr)));
    return image;
}

struct PictureRow {
    const char* name;
    QSize size;
    qreal dpr;
    bool prepared;
    bool exists;
};

class PictureCacheTest : public ::testing::TestWithParam<PictureRow> {};

TEST_P(PictureCacheTest, DrawnAheadOrOnTheSpotAlike)
{
    const PictureRow& row = GetParam();
    // One cache serves all the rows, so the same name and size at ratios 1 and 2 must yield two
    // different drawings.
    PictureCache& cache = PictureCache::instance();
    // Nothing waits between this call and the next, so the picture may be asked for before the
    // other thread has finished it.
    if (row.prepared) cache.prepare(row.name, row.size, row.dpr);
    const QPixmap pixmap = cache.pixmap(row.name, row.size, row.dpr);
    if (!row.exists) {
        EXPECT_TRUE(pixmap.isNull());
        return;
    }
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.devicePixelRatio(), row.dpr);
    // Both images are brought to one format, so that rounding of partly transparent pixels is the
    // same on both sides.
    const QImage got = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage want = drawnDirectly(QString::fromLatin1(row.name), row.size, row.dpr);
    // The loop below reads both images at the same coordinates, so a difference in size must end
    // the test first.
    ASSERT_EQ(got.size(), want.size());
    int differing = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) differing += got.pixel(x, y) != want.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // Asked again, the same drawing comes back.
    EXPECT_EQ(cache.pixmap(row.name, row.size, row.dpr).cacheKey(), pixmap.cacheKey());
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureCacheTest,
                         ::testing::Values(PictureRow{"dial-large", {120, 120}, 1.0, true, true},
                                           PictureRow{"dial-large", {120, 120}, 2.0, true, true},
                                           PictureRow{"logo-round", {34, 22}, 1.5, false, true},
                                           PictureRow{"no-such-picture", {40, 40}, 1.0, true, false},
                                           PictureRow{"no-such-picture", {40, 40}, 2.0, false, false}),
                         [](const auto& info) {
                             // Test names may not hold a decimal point, so ratio 1.5 becomes 15,
                             // as in ExistingOnTheSpot15. The picture's name is left out, so two
                             // rows alike in both flags and ratio would clash.
                             const PictureRow& row = info.param;
                             return std::string(row.exists ? "Existing" : "Missing") +
                                    (row.prepared ? "Prepared" : "OnTheSpot") +
                                    std::to_string(static_cast<int>(row.dpr * 10));
                         });

}  // namespace
}  // namespace view_tests
