// One-pixel lines and borders at places between pixels are drawn on whole
// device pixels in full colour, never smeared over two half-tone rows.
#include <map>

#include "surface/qt/view/render.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

// Places in twips that fall between pixels (15 twips a pixel).
constexpr Twips LevelY = px(50) + 10;                           // 50.67 px
constexpr Twips UprightX = px(200) + 7;                         // 200.47 px
constexpr Rect Frame{px(20) + 8, px(80) + 4, px(100), px(60)};  // 20.53, 80.27 .. 120.53, 140.27 px

class StrokeTest : public ViewFixture {
protected:
    void SetUp() override
    {
        form = &open("frmStrokes", [](Form& f) {
            Line& level = f.add<Line>("lnLevel");
            level.designFrom({px(10), LevelY});
            level.designTo({px(290), LevelY});
            Line& upright = f.add<Line>("lnUpright");
            upright.designFrom({UprightX, px(10)});
            upright.designTo({UprightX, px(190)});
            Shape& frame = f.add<Shape>("shpFrame");  // default border, transparent fill
            frame.setBounds(Frame);
        });
    }

    const QImage& imageAt(double ratio)
    {
        auto it = images.find(ratio);
        if (it == images.end()) it = images.emplace(ratio, qt::renderClientArea(*form, ratio)).first;
        return it->second;
    }

    Form* form = nullptr;
    std::map<double, QImage> images;
};

// A scan across one stroke at a point along it: the stroke must cover exactly
// `count` device pixels from `first`, in full black, with plain white either side.
struct Crossing {
    const char* stroke;
    double ratio;
    bool acrossRows;  // scanning down a column (a level stroke) or along a row
    double along;     // where along the stroke, in logical pixels
    int first;        // device pixels
    int count;
};

const Crossing Crossings[] = {
    // The level line at 50.67 px.
    {"level line", 1.0, true, 100, 51, 1},
    {"level line", 1.5, true, 100, 76, 2},
    {"level line", 2.0, true, 100, 101, 2},
    // The upright line at 200.47 px.
    {"upright line", 1.0, false, 150, 200, 1},
    {"upright line", 1.5, false, 150, 301, 2},
    {"upright line", 2.0, false, 150, 401, 2},
    // The frame's left border, inside its left edge at 20.53 px.
    {"frame left", 1.0, false, 110, 21, 1},
    {"frame left", 1.5, false, 110, 31, 2},
    {"frame left", 2.0, false, 110, 41, 2},
    // Its top border, below its top edge at 80.27 px.
    {"frame top", 1.0, true, 70, 80, 1},
    {"frame top", 1.5, true, 70, 120, 2},
    {"frame top", 2.0, true, 70, 161, 2},
    // Its right border, inside its right edge at 120.53 px.
    {"frame right", 1.0, false, 110, 120, 1},
    {"frame right", 1.5, false, 110, 179, 2},
    {"frame right", 2.0, false, 110, 239, 2},
    // Its bottom border, above its bottom edge at 140.27 px.
    {"frame bottom", 1.0, true, 70, 139, 1},
    {"frame bottom", 1.5, true, 70, 208, 2},
    {"frame bottom", 2.0, true, 70, 279, 2},
};

TEST_F(StrokeTest, OnePixelStrokesBetweenPixelsCoverWholeDevicePixelsInFullColour)
{
    for (const Crossing& c : Crossings) {
        SCOPED_TRACE(std::string(c.stroke) + " at ratio " + std::to_string(c.ratio));
        const QImage& image = imageAt(c.ratio);
        const int along = static_cast<int>(c.along * c.ratio);
        for (int at = c.first - 4; at < c.first + c.count + 4; ++at) {
            const QRgb colour = c.acrossRows ? image.pixel(along, at) : image.pixel(at, along);
            const bool inside = at >= c.first && at < c.first + c.count;
            EXPECT_EQ(QColor(colour).name(), inside ? "#000000" : "#ffffff") << "device pixel " << at;
        }
    }
}

}  // namespace
}  // namespace view_tests
