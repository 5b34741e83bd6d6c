#include "surface/qt/view/render.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

class RenderTest : public ViewFixture {
protected:
    void SetUp() override
    {
        form = &open("frmRender", [](Form& f) {
            // A circle in a box wider than high: the largest circle centred in it.
            Shape& disc = addDisc(f, {px(40), px(50), px(80), px(40)});
            disc.designBorderVisible(false);
            disc.designFill(Colour(0x0000FF));  // red
            TextBox& box = f.add<TextBox>("txtTime");
            box.setBounds({px(150), px(10), px(100), px(24)});
            box.designBack(Colour(0xFF0000));  // blue
        });
    }

    Form* form = nullptr;
};

bool isRed(QRgb c)
{
    return qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 0;
}
bool isWhite(QRgb c)
{
    return c == qRgb(255, 255, 255);
}

TEST_F(RenderTest, OnePixelPer15TwipsAndTextBoxesIncluded)
{
    const QImage image = qt::renderClientArea(*form);
    EXPECT_EQ(image.size(), QSize(300, 200));
    EXPECT_TRUE(isRed(image.pixel(80, 70)));                     // disc centre
    EXPECT_TRUE(isWhite(image.pixel(45, 70)));                   // left of the circle, inside the wide box
    EXPECT_EQ(QColor(image.pixel(200, 22)), QColor(0, 0, 255));  // inside the text box
}

TEST_F(RenderTest, TwiceThePixelsAtRatioTwoWithACrispEdge)
{
    const QImage image = qt::renderClientArea(*form, 2.0);
    ASSERT_EQ(image.size(), QSize(600, 400));
    // Along the row through the centre, the disc spans x 60..100 px = 120..200 device pixels.
    const int y = 140;
    int blended = 0;
    for (int x = 100; x < 220; ++x) {
        const QRgb c = image.pixel(x, y);
        if (!isRed(c) && !isWhite(c)) ++blended;
    }
    EXPECT_LE(blended, 2);  // at most one partly covered pixel on each edge
    EXPECT_TRUE(isRed(image.pixel(121, y)));
    EXPECT_TRUE(isRed(image.pixel(198, y)));
    EXPECT_TRUE(isWhite(image.pixel(118, y)));
    EXPECT_TRUE(isWhite(image.pixel(202, y)));
}

}  // namespace
}  // namespace view_tests
