// The Large clock's window: stacking, borders, menus, the numbers and help.
#include <cstdlib>

#include "faces/dial/large_layout.h"
#include "large_fixture.h"

namespace large_test {
namespace {

using surface::Shape;

// Compares the whole drawing order by name, so a missing, extra or moved control fails as well.
// Within each array the highest index comes first, and each hour number stands directly before the
// disc of the same index.
TEST_F(LargeClockTest, StackedLogoSecondsMinutesNumbersDiscsDial)
{
    openAt(10, 20, 0);
    std::vector<std::string> expected = {"Image2"};
    for (int i = 59; i >= 0; --i) expected.push_back("shpSec(" + std::to_string(i) + ")");
    for (int i = 59; i >= 0; --i) expected.push_back("shpMinute(" + std::to_string(i) + ")");
    for (int k = 11; k >= 0; --k) {
        expected.push_back("lblNum(" + std::to_string(k) + ")");
        expected.push_back("shpHour(" + std::to_string(k) + ")");
    }
    expected.push_back("Image1");

    std::vector<std::string> actual;
    for (const surface::Control* c : form().drawOrder()) actual.push_back(c->qualifiedName());
    EXPECT_EQ(actual, expected);
}

// Checks only the borders. Minute dots 0 to 30 take the system's window text colour and 31 to 59
// take white, so the change falls just past the half hour and not on it.
TEST_F(LargeClockTest, BordersAsDesigned)
{
    openAt(10, 20, 0);
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(disc(k).borderVisible()) << "disc " << k;
    for (int i = 0; i < 60; ++i) {
        EXPECT_FALSE(secondDot(i).borderVisible()) << "second dot " << i;
        EXPECT_TRUE(minuteDot(i).borderVisible()) << "minute dot " << i;
        EXPECT_EQ(minuteDot(i).borderWidth(), 1);
        EXPECT_EQ(minuteDot(i).borderColor(), i >= 31 ? White : surface::colours::WindowText) << "minute dot " << i;
    }
}

// The hand-placed hour discs lie on their ellipse; a mistyped place would not.
TEST(LargeLayout, HourDiscsLieOnTheirEllipse)
{
    // Disc k is compared with position 5 * k of a ring of sixty, so disc 3 is held against
    // position 15. The rule and the table are separate sources for the same place, which is what
    // lets one expose a slip in the other.
    const faces::large_layout::Ring hourRing{4072, 3997, 3202, 3112};
    for (int k = 0; k < 12; ++k) {
        const surface::Rect placed = faces::large_layout::HourPlaces[k].disc;
        const surface::Rect rule = faces::large_layout::placeOnRing(hourRing, 5 * k, 855, 855);
        // The places were set by hand, so each may lie up to 15 units from the rule in either
        // direction. Only left and top are compared here; a wrong width or height in the table
        // would pass.
        EXPECT_LE(std::abs(placed.left - rule.left), 15) << "disc " << k;
        EXPECT_LE(std::abs(placed.top - rule.top), 15) << "disc " << k;
    }
}

// Positions 0, 15, 30 and 45 are the top, right, bottom and left of a ring, so a swapped axis or a
// wrong direction shows at once. All expected values are multiples of 15.
TEST(LargeLayout, RingsPlacedOnWholePixelsAroundTheDial)
{
    struct Row {
        int index;
        surface::Rect expected;
    };
    // Anchor places on each ring, worked out from its ellipse.
    const Row seconds[] = {{0, {3990, 2085, 195, 180}},
                           {15, {5865, 3900, 195, 180}},
                           {30, {3990, 5730, 195, 180}},
                           {45, {2115, 3900, 195, 180}}};
    for (const Row& r : seconds) EXPECT_EQ(faces::large_layout::secondDotPlace(r.index), r.expected) << r.index;
    // Sizes are part of the expected place because they vary: dot 20 is 495 wide and 480 high,
    // while dot 15 is 480 both ways. Position 20 also covers a dot that lies off both axes.
    const Row minutes[] = {{0, {3825, 1365, 495, 495}},
                           {15, {6270, 3765, 480, 480}},
                           {20, {5940, 4965, 495, 480}},
                           {45, {1380, 3765, 480, 480}}};
    for (const Row& r : minutes) EXPECT_EQ(faces::large_layout::minuteDotPlace(r.index), r.expected) << r.index;
}

// Follows the hour numbers from the menu click that shows them, through an hour change, to the
// click that hides them. Their backgrounds must match the discs at every stop, since a number is
// drawn on its disc and would otherwise stand in a box of another colour.
TEST_F(LargeClockTest, NumbersToggleTakesTheDiscColourOfTheMoment)
{
    openAt(10, 20, 0, 500);
    p.advanceToTime(10, 20, 5);

    clickOn("mnuNumDisp");
    for (int k = 0; k < 12; ++k) {
        EXPECT_TRUE(number(k).visible()) << k;
        EXPECT_EQ(number(k).backColor(), disc(k).fillColor()) << k;
    }
    // Disc 10 is the current hour's disc at 10:20, so this pins one real colour; the loop above
    // would also pass if numbers and discs were wrong in the same way.
    EXPECT_EQ(number(10).backColor(), Colour(0xC0C0C0));
    EXPECT_EQ(number(0).caption(), "12");
    // The menu item works as a plain command: showing the numbers leaves no check mark on it.
    EXPECT_FALSE(form().findMenu("mnuNumDisp")->checked());

    // The shown numbers follow their discs through the top of the hour.
    p.advanceToTime(11, 0, 0);
    // Second 0 shows the start colouring and second 1 the colours of hour 11, so the numbers have
    // to change background twice in two ticks and still stay visible.
    expectDiscs("RRRRRRRRRRRL", "11:00:00");
    p.advanceToTime(11, 0, 1);
    expectDiscs("BBBBBBBBBBBd", "11:00:01");
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(number(k).visible()) << k;

    // A click on any number hides all twelve.
    p.runtime.dispatch([this] { number(7).onClick(7); });
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(number(k).visible()) << k;
}

TEST_F(LargeClockTest, HelpAsksForTheContentsOfClockHlp)
{
    openAt(10, 20, 0);
    // Clicked twice to show that each click makes its own request and the second is not swallowed.
    clickOn("mnuHelp");
    clickOn("mnuHelp");
    const std::vector<std::pair<std::string, int>> expected = {{"Clock.hlp", 3}, {"Clock.hlp", 3}};
    EXPECT_EQ(p.help.requests, expected);
}

TEST_F(LargeClockTest, MenuBarAsDesigned)
{
    openAt(10, 20, 0);
    struct Row {
        const char* name;
        const char* caption;
    };
    // The order counts, as entries are compared by position. An ampersand marks the access key,
    // and the trailing spaces are part of the caption.
    const Row top[] = {
        {"mnuAbout", "&About   "}, {"mnuSize", "&Size/Style   "},        {"mnuNumDisp", "Show/Hide &Numbers   "},
        {"mnuHelp", "&Help   "},   {"mnuContact", "&E-Mail Contact   "}, {"mnuExit", "E&Xit"}};
    // Fatal on purpose: with fewer menus than rows the loop would index past the end of the list.
    ASSERT_EQ(form().menus().size(), std::size(top));
    for (std::size_t i = 0; i < std::size(top); ++i) {
        EXPECT_EQ(form().menus()[i]->name(), top[i].name);
        EXPECT_EQ(form().menus()[i]->caption(), top[i].caption);
    }
    const Row sizes[] = {
        {"mnuMedium", "&Medium"},          {"mnuSmall", "S&mall"},           {"mnuKBClock", "&KeyBoard Clock"},
        {"mnuSimple", "Simple &Military"}, {"mnuNumSys", "&Number Systems"}, {"mnuParameter", "&Parameter"},
        {"mnuBigNumbers", "&Big Numbers"}, {"mnuStopWatch", "Stop &Watch"},  {"mnuGridClock", "&Grid Clock"},
        {"mnuBinary", "B&inary Clock"},    {"mnuColor", "&Color Clock"},     {"mnuSmallColor", "Small Color Clock"}};
    const auto& children = form().findMenu("mnuSize")->children();
    ASSERT_EQ(children.size(), std::size(sizes));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_EQ(children[i]->name(), sizes[i].name);
        EXPECT_EQ(children[i]->caption(), sizes[i].caption);
    }
}

}  // namespace
}  // namespace large_test
