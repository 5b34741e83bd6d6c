// Text boxes drawn through the program's style look exactly as the toolkit's
// own style draws them, whatever their size, state, colours and pixel ratio,
// though the program draws their frames once and copies them after.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "surface/qt/view/application_style.h"

namespace view_tests {
namespace {

struct Look {
    const char* name;
    QSize size;
    QColor base;
    bool enabled;
    qreal ratio;
};

const Look Looks[] = {
    {"red", {120, 28}, QColor(255, 0, 0), true, 1.0},
    {"white, same size", {120, 28}, QColor(255, 255, 255), true, 1.0},
    {"white, disabled", {120, 28}, QColor(255, 255, 255), false, 1.0},
    {"red, taller", {120, 40}, QColor(255, 0, 0), true, 1.0},
    {"red, at twice the pixels", {120, 28}, QColor(255, 0, 0), true, 2.0},
    {"red, at one and a half", {120, 28}, QColor(255, 0, 0), true, 1.5},
};

QImage drawn(QLineEdit& edit, const Look& look)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, look.base);
    edit.setPalette(palette);
    edit.setEnabled(look.enabled);
    edit.resize(look.size);
    QImage image(look.size * look.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.ratio);
    image.fill(QColor(40, 90, 160));  // what lies behind the frame's corners
    edit.render(&image);
    return image;
}

TEST(ApplicationStyle, TextBoxesLookAsTheToolkitDrawsThem)
{
    const QString styleName = QStringLiteral("Fusion");
    std::unique_ptr<QStyle> toolkit(QStyleFactory::create(styleName));
    std::unique_ptr<QStyle> program(surface::qt::makeApplicationStyle(QStyleFactory::create(styleName)));
    ASSERT_TRUE(toolkit && program);
    QLineEdit expected(QStringLiteral("09:05:03"));
    QLineEdit actual(QStringLiteral("09:05:03"));
    expected.setStyle(toolkit.get());
    actual.setStyle(program.get());
    // Twice over, so the second round is drawn from the copies of the first.
    for (int round = 0; round < 2; ++round) {
        for (const Look& look : Looks) {
            SCOPED_TRACE(std::string(look.name) + (round ? ", copied" : ", first"));
            const QImage want = drawn(expected, look);
            const QImage got = drawn(actual, look);
            ASSERT_EQ(got.size(), want.size());
            int differing = 0;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x) differing += got.pixel(x, y) != want.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
}  // namespace view_tests
