// A caption that changes in a few of its characters repaints those alone,
// and the window is still the window painted whole.
#include <gtest/gtest.h>

#include <QPainter>
#include <QRegion>

#include "faces/readout/big_numbers_clock.h"
#include "shell/window_names.h"
#include "surface/qt/control_geometry.h"
#include "surface/qt/form_painter.h"
#include "surface/qt/render.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

struct CaptionRow {
    const char* before;
    const char* after;
    bool partly;  // whether less than the whole label is repainted
};

class CaptionChangeTest : public ViewFixture, public ::testing::WithParamInterface<CaptionRow> {};

TEST_P(CaptionChangeTest, RepaintsOnlyTheCharactersThatChanged)
{
    const CaptionRow& row = GetParam();
    Label* label = nullptr;
    Form& form = open("frmCaption", [&](Form& f) {
        label = &f.add<Label>("lblTime");
        label->designAutoSize(true);
        label->designAlignment(Alignment::Center);
        label->designFont(Font{"Arial", 36, true});
        label->designCaption(row.before);
        label->setBounds({px(20), px(20), px(200), px(60)});
    });
    qt::renderClientArea(form);  // drawn once, as on screen
    const QRectF whole = qt::labelArea(*label);
    QRegion dirty;
    canvasOf(form).setUpdateHook([&](const QRect& r) { dirty += r; });
    label->setCaption(row.after);
    ASSERT_FALSE(dirty.isEmpty());
    const bool wholly = (QRegion(qt::enclosingPixels(whole)) - dirty).isEmpty();
    EXPECT_EQ(wholly, !row.partly) << dirty.boundingRect().x() << " " << dirty.boundingRect().width();
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionChangeTest,
                         ::testing::Values(CaptionRow{"37", "38", true}, CaptionRow{"09", "10", false},
                                           CaptionRow{"1:05", "1:06", true}, CaptionRow{"12:59", "12:58", true},
                                           // Wider or narrower: every character moves.
                                           CaptionRow{"9", "10", false}, CaptionRow{"il", "WM", false}));

TEST_F(ViewFixture, ACaptionMovedWithItsContainerSinceItWasDrawnIsRepaintedWhole)
{
    // The label is not told when its container moves it, so what it was
    // drawn as no longer says where its characters stand.
    Label* label = nullptr;
    Picture* box = nullptr;
    Form& form = open("frmCaption", [&](Form& f) {
        box = &f.add<Picture>("picBox");
        box->setBounds({px(10), px(10), px(240), px(90)});
        label = &f.add<Label>("lblTime");
        label->setContainer(box);
        label->designAutoSize(true);
        label->designFont(Font{"Arial", 36, true});
        label->designCaption("37");
        label->setBounds({px(10), px(10), px(200), px(60)});
    });
    qt::renderClientArea(form);
    box->setBounds({px(30), px(10), px(240), px(90)});
    QRegion dirty;
    canvasOf(form).setUpdateHook([&](const QRect& r) { dirty += r; });
    label->setCaption("38");
    EXPECT_TRUE((QRegion(qt::enclosingPixels(qt::labelArea(*label))) - dirty).isEmpty());
}

// The Big Numbers clock over the turn of an hour, from morning to afternoon:
// each second's picture, made by repainting only what the second asked to
// repaint over the picture before, is the picture painted whole.
TEST_F(ViewFixture, TheBigNumbersRepaintedSecondBySecondMatchesItPaintedWhole)
{
    p.clock.set(2026, 12, 16, 11, 58, 50, 500);
    p.runtime.registerForm(shell::names::BigNumbers, faces::makeBigNumbersClock);
    Form& form = open(shell::names::BigNumbers);
    const auto& seconds = static_cast<const Label&>(*form.find("lblSecond"));
    QRegion dirty;
    canvasOf(form).setUpdateHook([&](const QRect& r) { dirty += r; });
    QImage shown = qt::renderClientArea(form);
    for (int step = 0; step < 80; ++step) {
        dirty = QRegion();
        p.advanceBy(1000);
        ASSERT_FALSE(dirty.isEmpty()) << "step " << step;
        const int second = (51 + step) % 60;
        // The tens of the seconds stay where they are while the units change.
        const QPoint tens = (qt::labelArea(seconds).topLeft() + QPointF(20, 40)).toPoint();
        if (second % 10 != 0 && step > 0) {
            EXPECT_FALSE(dirty.contains(tens)) << "second " << second;
        }
        {
            QPainter painter(&shown);
            qt::paintForm(painter, form, dirty);
        }
        ASSERT_EQ(shown, qt::renderClientArea(form)) << "step " << step;
    }
}

}  // namespace
}  // namespace view_tests
