/*
 * Checks which parts of a form's canvas are asked to repaint when a control's property changes.
 * The shared set-up builds a form with a disc and a right-aligned, auto-sized label, then hooks
 * the canvas so that each update rectangle joins one region and raises a count. The tests change a
 * control through its setters and compare that region with where the control was and is. The last
 * test builds its own form and hooks it later.
 */
#include <QRegion>

#include "surface/qt/view/control_geometry.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

class RepaintTest : public ViewFixture {
protected:
    void SetUp() override
    {
        Form& form = open("frmRepaint", [this](Form& f) {
            disc = &addDisc(f, {px(20), px(30), px(40), px(40)});
            title = &f.add<Label>("lblTitle");
            title->designAutoSize(true);
            title->designAlignment(Alignment::Right);
            title->designCaption("x");
            title->setBounds({px(150), px(100), px(100), px(20)});
        });
        // Hooked only after the form is built, so the requests made while building it are not
        // counted.
        canvasOf(form).setUpdateHook([this](const QRect& r) {
            dirty += r;
            ++requests;
        });
    }

    Shape* disc = nullptr;
    Label* title = nullptr;
    QRegion dirty;
    int requests = 0;
};

TEST_F(RepaintTest, SettingAValueAlreadyHeldRepaintsNothing)
{
    const std::vector<std::function<void()>> unchanged = {
        [&] { disc->setFillColor(disc->fillColor()); },   [&] { disc->setVisible(true); },
        [&] { disc->setBounds(disc->bounds()); },         [&] { title->setCaption("x"); },
        [&] { title->setBackColor(title->backColor()); }, [&] { title->setFont(title->font()); },
    };
    for (const auto& set : unchanged) set();
    // The count is checked, not the region: a request for an empty rectangle would leave the
    // region empty but still be counted.
    EXPECT_EQ(requests, 0);
}

TEST_F(RepaintTest, AChangeRepaintsOnlyThatControlsArea)
{
    disc->setFillColor(Colour(0x00FF00));
    // The disc's bounds from SetUp, in pixels. With the margin below, requests may reach x 16 to
    // 63 and y 26 to 73.
    const QRect discPx(20, 30, 40, 40);
    EXPECT_TRUE(dirty.contains(discPx));
    // A few pixels of margin for antialiasing and the border, nothing more.
    EXPECT_TRUE(discPx.adjusted(-4, -4, 4, 4).contains(dirty.boundingRect())) << dirty.boundingRect().x();
}

TEST_F(RepaintTest, AMoveRepaintsTheOldPlaceAndTheNew)
{
    disc->setLeft(px(200));
    EXPECT_TRUE(dirty.contains(QRect(20, 30, 40, 40)));
    EXPECT_TRUE(dirty.contains(QRect(200, 30, 40, 40)));
    // One request for the rectangle enclosing both places would include this point and fail here.
    EXPECT_FALSE(dirty.contains(QPoint(120, 50)));  // between the two, untouched
}

// A longer caption and a larger font both widen the text beyond its designed
// rectangle; shrinking again must clear the large text.
TEST_F(RepaintTest, ALabelSizedToItsTextRepaintsWhereItsTextWasAndIs)
{
    struct Row {
        const char* change;
        std::function<void()> grow;
        std::function<void()> shrink;
    };
    const std::vector<Row> rows = {
        {"caption", [&] { title->setCaption("a much longer caption"); }, [&] { title->setCaption("x"); }},
        {"font",
         [&] {
             title->setFont(Font{"Arial", 40, true});
         },
         [&] { title->setFont(Font{}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        dirty = QRegion();
        const QRect before = surface::qt::labelArea(*title).toAlignedRect();
        row.grow();
        const QRect after = surface::qt::labelArea(*title).toAlignedRect();
        EXPECT_GT(after.width(), before.width());
        EXPECT_EQ(after.right(), before.right());  // right-aligned: the right edge stays
        EXPECT_TRUE(dirty.contains(before));
        EXPECT_TRUE(dirty.contains(after));

        // Emptied again so that what growing repainted cannot pass for what shrinking must
        // repaint.
        dirty = QRegion();
        row.shrink();
        EXPECT_TRUE(dirty.contains(after));
    }
}

// A label is not told when its container moves it; a caption that then
// grows narrower must still clear the text where the moved label shows it.
TEST_F(ViewFixture, ACaptionMovedWithItsContainerRepaintsWhereItShowsNow)
{
    Label* label = nullptr;
    Picture* box = nullptr;
    Form& form = open("frmCaption", [&](Form& f) {
        box = &f.add<Picture>("picBox");
        box->setBounds({px(10), px(10), px(240), px(90)});
        label = &f.add<Label>("lblTime");
        label->setContainer(box);
        label->designAutoSize(true);
        label->designFont(Font{"Arial", 36, true});
        label->designCaption("388");
        label->setBounds({px(10), px(10), px(200), px(60)});
    });
    // Moved before the hook is set, so the repaint for the move itself cannot hide one missed by
    // the caption change.
    box->setBounds({px(40), px(10), px(240), px(90)});
    // Taken after the move but before the change: the pixels "388" takes up now.
    const QRect shown = qt::enclosingPixels(qt::labelArea(*label));
    QRegion dirty;
    canvasOf(form).setUpdateHook([&](const QRect& r) { dirty += r; });
    label->setCaption("1");
    // The subtraction leaves the pixels that no request covered, so a single one missed fails.
    EXPECT_TRUE((QRegion(shown) - dirty).isEmpty());
}

}  // namespace
}  // namespace view_tests
