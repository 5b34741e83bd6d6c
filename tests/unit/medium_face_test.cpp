// The Medium clock's window: its layout, the numbers toggle and the help entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dial_fixture.h"
#include "faces/dial/clock_medium.h"

namespace {

using namespace dial_test;
using surface::Control;

// Opened at 10:02:00.500.
struct MediumClock : OpenDial {
    // The half second past 10:02:00 is the starting point for every advanceToTime in these tests;
    // a test that needs another minute has to move the clock itself.
    MediumClock() : OpenDial("frmClockMed", faces::makeClockMedium, 10, 2, 0, 500) {}
};

// The labels carry the colours of their discs even while hidden, so showing them later needs no
// recolouring first. At 10:02 the current hour's number, index 9, is black on red and the other
// eleven are white.
TEST(MediumFace, OpensWithEveryNumberHiddenAndColouredForItsDisc)
{
    MediumClock clock;
    EXPECT_FALSE(std::get<bool>(clock.variable("mShowNumbers")));
    // Asserting the size first keeps the index below valid, and it also pins that mShowNumbers is
    // the form's sole variable.
    ASSERT_EQ(clock.form().variables().size(), 1u);
    EXPECT_EQ(clock.form().variables()[0].name, "mShowNumbers");
    EXPECT_EQ(std::get<bool>(clock.form().variables()[0].value), false);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(clock.label("lblNum", i).visible());
        EXPECT_FALSE(clock.label("lblMinNum", i).visible());
        EXPECT_EQ(clock.label("lblNum", i).backColor(), Red);
        EXPECT_EQ(clock.label("lblMinNum", i).backColor(), Yellow);
        EXPECT_EQ(clock.label("lblNum", i).foreColor(), i == 9 ? Black : White);
        EXPECT_EQ(clock.label("lblMinNum", i).foreColor(), i <= 5 ? Black : surface::colours::ButtonText);
    }
}

TEST(MediumFace, MenuShowsNumbersAndAnyNumberHidesThemAll)
{
    MediumClock clock;
    // Twelve minutes are two whole fives and two over: discs 0 and 1 are used up and disc 2 is the
    // one in progress.
    clock.p.advanceToTime(10, 12, 0);  // minute discs 0 and 1 hidden, disc 2 dark grey
    clock.clickOn("mnuNumDisp");
    EXPECT_TRUE(std::get<bool>(clock.variable("mShowNumbers")));
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(clock.label("lblNum", i).visible());
        // Comparing with the disc's live fill ties the two controls together, whatever colour the
        // hour gives the disc.
        EXPECT_EQ(clock.label("lblNum", i).backColor(), clock.shape("shpHour", i).fillColor());
        // A minute number shows only where its disc still does, so turning numbers on must not
        // reveal labels 0 and 1.
        EXPECT_EQ(clock.label("lblMinNum", i).visible(), i >= 2);
        if (i >= 2) {
            EXPECT_EQ(clock.label("lblMinNum", i).backColor(), clock.shape("shpMin", i).fillColor());
        }
    }
    // The loop would pass if label and disc shared a wrong colour; this fixes the actual value for
    // the disc in progress.
    EXPECT_EQ(clock.label("lblMinNum", 2).backColor(), Colour(0x404040));

    // A click on a minute number hides the hour numbers too, and the flag has to follow, or the
    // next menu click would toggle the wrong way.
    clock.clickOn("lblMinNum(7)");
    EXPECT_FALSE(std::get<bool>(clock.variable("mShowNumbers")));
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(clock.label("lblNum", i).visible()) << i;
        EXPECT_FALSE(clock.label("lblMinNum", i).visible()) << i;
    }
    // The second round goes through an hour number, since both label arrays need their own click
    // handler.
    clock.clickOn("mnuNumDisp");
    clock.clickOn("lblNum(3)");
    EXPECT_FALSE(clock.label("lblNum", 0).visible());
}

TEST(MediumFace, HelpOpensTheHelpFileAtItsContents)
{
    MediumClock clock;
    clock.clickOn("mnuHelp");
    ASSERT_EQ(clock.p.help.requests.size(), 1u);
    EXPECT_EQ(clock.p.help.requests[0], (std::pair<std::string, int>{"Clock.hlp", 3}));
}

TEST(MediumFace, MenuBarAndSizeMenuInOrder)
{
    MediumClock clock;
    std::vector<std::string> bar;
    // Name and caption are joined so that one comparison covers order, access keys and the
    // trailing spaces in the captions.
    for (const auto& item : clock.form().menus()) bar.push_back(item->name() + "=" + item->caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"mnuAbout=&About    ", "mnuSize=Size/Style",
                                             "mnuNumDisp=Show/Hide &Numbers     ", "mnuHelp=&Help   ",
                                             "mnuLargeClock=&Large Clock"}));
    std::vector<std::string> size;
    for (const auto& item : clock.form().findMenu("mnuSize")->children()) size.push_back(item->name());
    EXPECT_EQ(size, (std::vector<std::string>{"mnuLarge", "mnuSmall", "mnuKBClock", "mnuSimple", "mnuNumSys",
                                              "mnuParameter", "mnuBigNumbers", "mnuStopWatch", "mnuGridClock",
                                              "mnuBinary", "mnuColor", "mnuSmallColor"}));
}

TEST(MediumFace, DialControlsStackInsideThePictureBox)
{
    MediumClock clock;
    // The list has 62 entries: five arrays of twelve, Image1 and Picture1. The minute and hour
    // shapes run from 11 down to 0 while the labels and half shapes run upwards, so the order
    // cannot be built by one ascending loop.
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) expected.push_back("lblMinNum(" + std::to_string(i) + ")");
    for (int i = 0; i < 12; ++i) expected.push_back("lblNum(" + std::to_string(i) + ")");
    expected.push_back("Image1");
    for (int i = 0; i < 12; ++i) expected.push_back("shpHalf(" + std::to_string(i) + ")");
    for (int i = 11; i >= 0; --i) expected.push_back("shpMin(" + std::to_string(i) + ")");
    for (int i = 11; i >= 0; --i) expected.push_back("shpHour(" + std::to_string(i) + ")");
    expected.push_back("Picture1");

    std::vector<std::string> order;
    for (const Control* c : clock.form().drawOrder()) order.push_back(c->qualifiedName());
    EXPECT_EQ(order, expected);
    for (const Control* c : clock.form().drawOrder())
        if (c != &clock.find<surface::Picture>("Picture1")) {
            // Containers are compared by address, and Picture1 is left out because it is the
            // container itself.
            EXPECT_EQ(c->container(), &clock.find<surface::Picture>("Picture1")) << c->qualifiedName();
        }
    // The expected left edge, 3068, is the sum of two offsets, because a control inside the
    // picture box is placed relative to that box.
    EXPECT_EQ(clock.shape("shpHour", 0).clientBounds().left, 435 + 2633);
}

}  // namespace
