// The Grid clock: the zigzag of cells, the second cell, the hour frame, the guides.
#include <set>

#include "coded_fixture.h"
#include "faces/coded/grid_clock.h"

namespace {

using surface::Colour;

constexpr Colour Grey = 0x808080;
constexpr Colour LightGrey = 0xE0E0E0;
constexpr Colour DarkBlue = 0xC00000;
constexpr Colour DarkRed = 0x0000C0;

// Tests of a single course of time use this one clock; the table of examples opens a new face for
// each row, so no row inherits cells or colours from the one before.
struct GridClockTest : testing::Test {
    coded_tests::OpenFace clock{"frmGridClock", faces::makeGridClock};

    std::set<int> shownCells() const
    {
        std::set<int> shown;
        for (int i = 0; i < 60; ++i)
            if (clock.shape("shpMinSec", i).visible()) shown.insert(i);
        return shown;
    }
    // Cells 0 to count - 1 together with the extra ones. Being a set, it takes an extra cell
    // inside the run without counting it twice: run(5, {30}) is 0, 1, 2, 3, 4 and 30.
    static std::set<int> run(int count, std::initializer_list<int> extra = {})
    {
        std::set<int> cells(extra);
        for (int i = 0; i < count; ++i) cells.insert(i);
        return cells;
    }
};

TEST_F(GridClockTest, WorkedExamples)
{
    struct Row {
        int h, m, s;
        std::set<int> shown;
        Colour frame;
        int left, top;
    };
    // Minute m shows the cells 0 to m - 1, and the cell of the current second is shown as well:
    // 00:05:30 gives 0 to 4 and 30, 09:00:00 gives cell 0 alone, and 23:59:59 fills all sixty. The
    // frame is blue before noon and red from noon on. Its place follows the twelve-hour dial, so 0
    // and 12 share one, yet 3 and 15 differ by ten units, 1490 against 1500.
    const Row rows[] = {
        {0, 5, 30, run(5, {30}), DarkBlue, 460, 1980}, {9, 0, 0, {0}, DarkBlue, 1150, 310},
        {14, 30, 10, run(30), DarkRed, 1150, 1980},    {15, 20, 45, run(20, {45}), DarkRed, 1500, 1980},
        {23, 59, 59, run(60), DarkRed, 460, 310},      {3, 10, 2, run(10), DarkBlue, 1490, 1980},
        {6, 0, 0, {0}, DarkBlue, 2195, 310},           {12, 0, 0, {0}, DarkRed, 460, 1980},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.h) + ":" + std::to_string(row.m) + ":" + std::to_string(row.s));
        coded_tests::OpenFace c{"frmGridClock", faces::makeGridClock};
        c.tickAt(row.h, row.m, row.s);
        std::set<int> shown;
        for (int i = 0; i < 60; ++i) {
            const surface::Shape& cell = c.shape("shpMinSec", i);
            if (cell.visible()) shown.insert(i);
            // The colour is checked on hidden cells too, so a cell that was the second's earlier
            // must have gone back to grey even when it is not on screen.
            EXPECT_EQ(cell.fillColor(), i == row.s ? LightGrey : Grey) << "cell " << i;
        }
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(c.find<surface::Shape>("shpHour").borderColor(), row.frame);
        EXPECT_EQ(c.find<surface::Shape>("shpHour").bounds(), (surface::Rect{row.left, row.top, 255, 1605}));
        EXPECT_EQ(std::get<std::int64_t>(c.variable("mSec")), row.s);
        EXPECT_EQ(std::get<std::int64_t>(c.variable("mIndex")), 60) << "left one past the last cell";
    }
}

TEST_F(GridClockTest, CellBeyondTheRunIsShownForItsSecondOnly)
{
    clock.tickAt(0, 5, 30);
    clock.p.advanceToTime(0, 5, 31);
    EXPECT_EQ(shownCells(), run(5, {31}));
    EXPECT_EQ(clock.shape("shpMinSec", 30).fillColor(), Grey);
    // At 00:06:05 the run covers cells 0 to 5, so the second's cell 5 adds nothing to the set and
    // stands out by its colour alone.
    clock.p.advanceToTime(0, 6, 5);
    EXPECT_EQ(shownCells(), run(6)) << "the second cell inside the run";
    EXPECT_EQ(clock.shape("shpMinSec", 5).fillColor(), LightGrey);
}

TEST_F(GridClockTest, CellsZigzagFromTheBottomLeft)
{
    struct Row {
        int cell, left, top;
    };
    // Each row has six cells and the direction turns at its end: 0 to 5 run to the right, 6 sits
    // directly above 5, and 6 to 11 run back to the left. The distance between rows is not
    // constant (345 from the first to the second, 330 to the third), so the places are written out
    // and not computed.
    const Row rows[] = {
        {0, 435, 3315},   {5, 2160, 3315},  {6, 2160, 2970}, {11, 435, 2970}, {12, 435, 2640},
        {29, 2160, 1965}, {30, 2160, 1620}, {35, 435, 1620}, {54, 2160, 270}, {59, 435, 270},
    };
    clock.openBefore(0, 0, 0);
    for (const Row& row : rows)
        EXPECT_EQ(clock.shape("shpMinSec", row.cell).bounds(), (surface::Rect{row.left, row.top, 300, 300}))
            << "cell " << row.cell;
}

TEST_F(GridClockTest, OpensWithEveryCellGreyAndTheFrameAtItsDesignedPlace)
{
    // Only the designed state is seen here, since no tick has run: all sixty cells are visible,
    // and the frame is red although the hour is before noon. Its place, 465 by 1995, also differs
    // slightly from the 460 by 1980 that a tick sets for hour 0.
    clock.openBefore(9, 0, 0);
    EXPECT_EQ(shownCells(), run(60));
    for (const surface::Shape* cell : clock.members<surface::Shape>("shpMinSec", 60))
        EXPECT_EQ(cell->fillColor(), Grey);
    EXPECT_EQ(clock.find<surface::Shape>("shpHour").bounds(), (surface::Rect{465, 1995, 255, 1605}));
    EXPECT_EQ(clock.find<surface::Shape>("shpHour").borderColor(), DarkRed);
    EXPECT_FALSE(clock.find<surface::Shape>("shpHour").filled());
    EXPECT_EQ(clock.find<surface::Shape>("shpHour").borderWidth(), 4);
}

TEST_F(GridClockTest, StacksFromTheLogoUpToTheGuides)
{
    clock.openBefore(0, 0, 0);
    auto z = [&](const std::string& name) { return clock.form().zIndex(*clock.form().find(name)); };
    // Front first: a smaller index is drawn over a larger one.
    const char* order[] = {"Shape2", "Shape1", "Line2", "Line1", "shpHour"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) EXPECT_LT(z(order[i]), z(order[i + 1])) << order[i];
    // Cell 5 is the rearmost of the cells and is left out of the loop because it would be compared
    // with itself. The last check puts the image behind it, which completes the order.
    for (int i = 0; i < 60; ++i)
        if (i != 5) {
            EXPECT_LT(z("shpHour"), z("shpMinSec(" + std::to_string(i) + ")"));
            EXPECT_LT(z("shpMinSec(" + std::to_string(i) + ")"), z("shpMinSec(5)"));
        }
    EXPECT_LT(z("shpMinSec(5)"), z("Image1"));
}

TEST_F(GridClockTest, HairLinesToggleAllFourTogether)
{
    clock.openBefore(0, 0, 0);
    const std::vector<surface::Control*> guides = {
        &clock.find<surface::Line>("Line1"), &clock.find<surface::Line>("Line2"), &clock.find<surface::Shape>("Shape1"),
        &clock.find<surface::Shape>("Shape2")};
    // One digit for each guide in the order of the list above, so a mixed state would be seen as
    // well.
    auto shown = [&] {
        std::string s;
        for (const surface::Control* g : guides) s += g->visible() ? '1' : '0';
        return s;
    };
    clock.clickOn("mnuHairLines");
    EXPECT_EQ(shown(), "0000");
    clock.clickOn("mnuHairLines");
    EXPECT_EQ(shown(), "1111");
    clock.find<surface::Shape>("Shape1").setVisible(false);  // any one hidden: the entry shows all four
    // The state before this click is 1101. Flipping each guide by itself would give 0010, so 1111
    // shows that one decision is made for all four.
    clock.clickOn("mnuHairLines");
    EXPECT_EQ(shown(), "1111");
    EXPECT_FALSE(clock.form().findMenu("mnuHairLines")->checked());
}

}  // namespace
