// The Medium clock's window: its layout, the numbers toggle and the help entry.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dial_fixture.h"
#include "faces/dial/clock_medium.h"

namespace {

using namespace dial_test;
using surface::Control;

// Opened at 10:02:00.500.
struct MediumClock : OpenDial<faces::ClockMedium> {
    MediumClock() : OpenDial("frmClockMed", faces::makeClockMedium, 10, 2, 0, 500) {}
};

TEST(MediumFace, OpensWithEveryNumberHiddenAndColouredForItsDisc)
{
    MediumClock clock;
    auto& face = *clock.face;
    EXPECT_FALSE(face.showNumbers());
    ASSERT_EQ(face.variables().size(), 1u);
    EXPECT_EQ(face.variables()[0].name, "mShowNumbers");
    EXPECT_EQ(std::get<bool>(face.variables()[0].value), false);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(face.lblNum[i]->visible());
        EXPECT_FALSE(face.lblMinNum[i]->visible());
        EXPECT_EQ(face.lblNum[i]->backColor(), Red);
        EXPECT_EQ(face.lblMinNum[i]->backColor(), Yellow);
        EXPECT_EQ(face.lblNum[i]->foreColor(), i == 9 ? Black : White);
        EXPECT_EQ(face.lblMinNum[i]->foreColor(), i <= 5 ? Black : surface::colours::ButtonText);
    }
}

TEST(MediumFace, MenuShowsNumbersAndAnyNumberHidesThemAll)
{
    MediumClock clock;
    auto& face = *clock.face;
    clock.p.advanceToTime(10, 12, 0);  // minute discs 0 and 1 hidden, disc 2 dark grey
    clock.clickMenu("mnuNumDisp");
    EXPECT_TRUE(face.showNumbers());
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(face.lblNum[i]->visible());
        EXPECT_EQ(face.lblNum[i]->backColor(), face.shpHour[i]->fillColor());
        EXPECT_EQ(face.lblMinNum[i]->visible(), i >= 2);
        if (i >= 2) {
            EXPECT_EQ(face.lblMinNum[i]->backColor(), face.shpMin[i]->fillColor());
        }
    }
    EXPECT_EQ(face.lblMinNum[2]->backColor(), Colour(0x404040));

    clock.clickControl(*face.lblMinNum[7]);
    EXPECT_FALSE(face.showNumbers());
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(face.lblNum[i]->visible()) << i;
        EXPECT_FALSE(face.lblMinNum[i]->visible()) << i;
    }
    clock.clickMenu("mnuNumDisp");
    clock.clickControl(*face.lblNum[3]);
    EXPECT_FALSE(face.lblNum[0]->visible());
}

TEST(MediumFace, HelpOpensTheHelpFileAtItsContents)
{
    MediumClock clock;
    clock.clickMenu("mnuHelp");
    ASSERT_EQ(clock.p.help.requests.size(), 1u);
    EXPECT_EQ(clock.p.help.requests[0], (std::pair<std::string, int>{"Clock.hlp", 3}));
}

TEST(MediumFace, MenuBarAndSizeMenuInOrder)
{
    MediumClock clock;
    std::vector<std::string> bar;
    for (const auto& item : clock.face->menus()) bar.push_back(item->name() + "=" + item->caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"mnuAbout=&About    ", "mnuSize=Size/Style",
                                             "mnuNumDisp=Show/Hide &Numbers     ", "mnuHelp=&Help   ",
                                             "mnuLargeClock=&Large Clock"}));
    std::vector<std::string> size;
    for (const auto& item : clock.face->findMenu("mnuSize")->children()) size.push_back(item->name());
    EXPECT_EQ(size, (std::vector<std::string>{"mnuLarge", "mnuSmall", "mnuKBClock", "mnuSimple", "mnuNumSys",
                                              "mnuParameter", "mnuBigNumbers", "mnuStopWatch", "mnuGridClock",
                                              "mnuBinary", "mnuColor", "mnuSmallColor"}));
}

TEST(MediumFace, DialControlsStackInsideThePictureBox)
{
    MediumClock clock;
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) expected.push_back("lblMinNum(" + std::to_string(i) + ")");
    for (int i = 0; i < 12; ++i) expected.push_back("lblNum(" + std::to_string(i) + ")");
    expected.push_back("Image1");
    for (int i = 0; i < 12; ++i) expected.push_back("shpHalf(" + std::to_string(i) + ")");
    for (int i = 11; i >= 0; --i) expected.push_back("shpMin(" + std::to_string(i) + ")");
    for (int i = 11; i >= 0; --i) expected.push_back("shpHour(" + std::to_string(i) + ")");
    expected.push_back("Picture1");

    std::vector<std::string> order;
    for (const Control* c : clock.face->drawOrder()) order.push_back(c->qualifiedName());
    EXPECT_EQ(order, expected);
    for (const Control* c : clock.face->drawOrder())
        if (c != clock.face->Picture1) {
            EXPECT_EQ(c->container(), clock.face->Picture1) << c->qualifiedName();
        }
    EXPECT_EQ(clock.face->shpHour[0]->clientBounds().left, 435 + 2633);
}

// Each disc and number sits on its ring at its clock angle, within a few pixels.
TEST(MediumFace, RingsAreRoundTheDialCentre)
{
    struct Ring {
        const char* name;
        double radius;
        double offsetDegrees;
    };
    const Ring rings[] = {
        {"shpHour", 2190, 0}, {"lblNum", 2190, 0}, {"shpMin", 1575, 0}, {"lblMinNum", 1575, 0}, {"shpHalf", 1155, 15}};
    MediumClock clock;
    for (const Ring& ring : rings) {
        for (int i = 0; i < 12; ++i) {
            const Control& c = *clock.face->find(std::string(ring.name) + "(" + std::to_string(i) + ")");
            const surface::Rect b = c.bounds();
            const double angle = (ring.offsetDegrees + 30.0 * i) * std::numbers::pi / 180.0;
            const double dx = b.left + b.width / 2.0 - (2990 + ring.radius * std::sin(angle));
            const double dy = b.top + b.height / 2.0 - (3015 - ring.radius * std::cos(angle));
            EXPECT_LT(std::hypot(dx, dy), 75.0) << c.qualifiedName();
        }
    }
}

}  // namespace
