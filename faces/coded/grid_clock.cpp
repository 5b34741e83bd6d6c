#include "grid_clock.h"

#include "faces/common_controls.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "surface/core/time.h"

namespace faces {

using namespace surface;

namespace {

constexpr int Cells = 60;
constexpr int CellsPerRow = 6;
constexpr int LogoCell = 5;  // the cell lying over the logo
constexpr Twips CellSize = 300;
constexpr Twips CellPitch = 345;
constexpr Twips GridLeft = 435;

// Top edge of each row, counted from the bottom row up.
constexpr std::array<Twips, 10> RowTop = {3315, 2970, 2640, 2295, 1965, 1620, 1290, 945, 615, 270};

constexpr Colour CellGrey = 0x808080;
constexpr Colour SecondGrey = 0xE0E0E0;

struct FramePlace {
    Twips left;
    Twips top;
};

// The hour frame's place by hour: along the lower half left to right, back
// along the upper half right to left. Hour 3 stands 10 twips left of hour 15.
constexpr std::array<FramePlace, 24> HourFrame = {{
    {460, 1980}, {810, 1980}, {1150, 1980}, {1490, 1980}, {1840, 1980}, {2195, 1980},  // 0-5
    {2195, 310}, {1840, 310}, {1500, 310},  {1150, 310},  {810, 310},   {460, 310},    // 6-11
    {460, 1980}, {810, 1980}, {1150, 1980}, {1500, 1980}, {1840, 1980}, {2195, 1980},  // 12-17
    {2195, 310}, {1840, 310}, {1500, 310},  {1150, 310},  {810, 310},   {460, 310},    // 18-23
}};

// Hour frame colour by half of the day: dark blue, dark red.
constexpr std::array<Colour, 2> HourFrameColour = {Colour(0xC00000), Colour(0x0000C0)};

// Cell i zigzags: even rows run left to right, odd rows right to left.
Rect cellPlace(int i)
{
    const int row = i / CellsPerRow;
    const int column = row % 2 == 0 ? i % CellsPerRow : CellsPerRow - 1 - i % CellsPerRow;
    return {GridLeft + CellPitch * column, RowTop[static_cast<std::size_t>(row)], CellSize, CellSize};
}

Shape& addOutline(Form& form, const char* name, Rect place)
{
    Shape& shape = form.add<Shape>(name);
    shape.designShape(ShapeKind::Rectangle);
    shape.designFilled(false);
    shape.setBounds(place);
    return shape;
}

Line& addLine(Form& form, const char* name, Point from, Point to)
{
    Line& line = form.add<Line>(name);
    line.designFrom(from);
    line.designTo(to);
    return line;
}

}  // namespace

GridClock::GridClock(Runtime& runtime)
    : Form(runtime, names::Grid,
           {.caption = "  Grid Clock", .clientWidth = 2925, .clientHeight = 4260, .backColor = 0xFFFFFF})
{
    // Front to back: the guides over the hour frame over the cells, and cell 5
    // over the logo.
    Shape2 = &addOutline(*this, "Shape2", {435, 270, 2040, 3345});
    Shape1 = &addOutline(*this, "Shape1", {915, 1110, 1065, 1740});
    Line2 = &addLine(*this, "Line2", {60, 1930}, {2880, 1930});
    Line1 = &addLine(*this, "Line1", {1440, 30}, {1440, 4080});

    shpHour = &addOutline(*this, "shpHour", {465, 1995, 255, 1605});
    shpHour->designBorderWidth(4);
    shpHour->designBorder(HourFrameColour[1]);
    shpHour->designFill(0xFFFFFF);

    auto addCell = [this](int i) {
        Shape& cell = add<Shape>("shpMinSec", i);
        cell.designShape(ShapeKind::Rectangle);
        cell.designFilled(true);
        cell.designFill(CellGrey);
        cell.setBounds(cellPlace(i));
        shpMinSec[static_cast<std::size_t>(i)] = &cell;
    };
    for (int i = 0; i < Cells; ++i)
        if (i != LogoCell) addCell(i);
    addCell(LogoCell);

    addLogo(*this, "Image1", {2160, 3300, 300, 300});
    addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    addMenu("mnuAbout", "&About    ");
    addMenu("mnuHairLines", "&HairLines  ").onClick = [this] { mnuHairLines_Click(); };
    addMenuBarSwitch(*this);
}

void GridClock::Timer1_Timer()
{
    DisplayHour();
    DisplayMinute();
    DisplaySecond();
}

void GridClock::DisplayHour()
{
    mIndex = static_cast<std::int16_t>(now().hour);
    shpHour->setBorderColor(HourFrameColour[halfOfDay(mIndex)]);
    const FramePlace& place = HourFrame[static_cast<std::size_t>(mIndex)];
    shpHour->setLeft(place.left);
    shpHour->setTop(place.top);
}

void GridClock::DisplayMinute()
{
    // The loop leaves mIndex one past the last cell, as a counted loop does.
    for (mIndex = 0; mIndex < Cells; ++mIndex)
        shpMinSec[static_cast<std::size_t>(mIndex)]->setVisible(now().minute > mIndex);
}

void GridClock::DisplaySecond()
{
    mSec = static_cast<std::int16_t>(now().second);
    for (mIndex = 0; mIndex < Cells; ++mIndex) {
        Shape& cell = *shpMinSec[static_cast<std::size_t>(mIndex)];
        if (mIndex == mSec) {
            cell.setVisible(true);
            cell.setFillColor(SecondGrey);
        } else {
            cell.setFillColor(CellGrey);
        }
    }
}

void GridClock::mnuHairLines_Click()
{
    const std::array<Control*, 4> guides = {Line1, Line2, Shape1, Shape2};
    bool allShown = true;
    for (const Control* guide : guides) allShown = allShown && guide->visible();
    for (Control* guide : guides) guide->setVisible(!allShown);
}

std::vector<Variable> GridClock::variables() const
{
    return {{"mIndex", std::int64_t{mIndex}}, {"mSec", std::int64_t{mSec}}};
}

std::unique_ptr<Form> makeGridClock(Runtime& runtime)
{
    return std::make_unique<GridClock>(runtime);
}

}  // namespace faces
