/*
 * Draws a twelve-hour scale with minute bars and second dots under it, and colours them as time
 * passes. A tick takes one reading of the time and hands it to three painters, which light the
 * current hour and the bars and dots up to the current minute and second. On a new minute or hour,
 * resets then overwrite part of what was just painted, so the order within the tick matters. The
 * hour bars' fill colours are shared state: the labels in front copy them, both on a tick and when
 * the menu shows or hides the labels.
 */
#include "keyboard_clock.h"

#include <string>

#include "faces/common_controls.h"
#include "faces/palette.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"

namespace faces {

using namespace surface;
using namespace palette;

namespace {

constexpr Colour Background = DarkGrey;
constexpr Colour PaleYellow = 0x80FFFF;
constexpr Colour DotGrey = Grey;
// Half-day colour: cyan before noon, red from noon.
constexpr std::array<Colour, 2> HalfDayColour = {Colour(0xFFFF00), Colour(0x0000FF)};

constexpr Twips BarsLeft = 300;
constexpr Twips HourPitch = 945;

constexpr std::array<Twips, 12> HourLabelLeft = {525,  1500, 2460, 3375, 4365, 5235,
                                                 6240, 7155, 8115, 9090, 9885, 10935};
constexpr std::array<Twips, 12> AmPmLeft = {810, 1650, 2610, 3525, 4530, 5415, 6375, 7305, 8295, 9240, 10170, 11205};

// Offset of a minute column within its group of five.
constexpr std::array<Twips, 5> ColumnOffset = {0, 210, 405, 615, 825};

struct ColumnException {
    int index;
    Twips left;
};
// These three columns stand 15 twips left of where the formula in columnLeft would put them:
// column 11 would come out at 2400, 13 at 2805 and 14 at 3015.
constexpr ColumnException ColumnExceptions[] = {{11, 2385}, {13, 2790}, {14, 3000}};

struct MinuteNumber {
    int index;
    Twips left;
};
constexpr MinuteNumber MinuteNumbers[] = {{0, 300},   {5, 1230},   {10, 2160}, {15, 3150}, {20, 4050},
                                          {25, 4995}, {30, 5955},  {35, 6900}, {40, 7860}, {45, 8805},
                                          {50, 9735}, {55, 10665}, {59, 11490}};

const Font HourFont{"MS Sans Serif", 9.75, true};
const Font AmPmFont{"MS Sans Serif", 8.25, true};

// Left edge of minute bar k and of the second dot under it.
Twips columnLeft(int k)
{
    for (const ColumnException& e : ColumnExceptions)
        if (e.index == k) return e.left;
    // Five columns share one hour bar's width. Column 7 is the third of group 1: 300 + 945 + 405 =
    // 1650.
    return BarsLeft + HourPitch * (k / 5) + ColumnOffset[static_cast<std::size_t>(k % 5)];
}

Shape& addBar(Form& form, const char* name, int index, Rect place, Colour fill)
{
    Shape& bar = form.add<Shape>(name, index);
    bar.designSolid(ShapeKind::Rectangle, fill);
    bar.setBounds(place);
    return bar;
}

Colour halfDayColour(int hour)
{
    return HalfDayColour[halfOfDay(hour)];
}

std::size_t hourIndex(int hour)
{
    // Hours 0 and 12 both give index 0, the label captioned "12"; hour 17 gives 5.
    return static_cast<std::size_t>(hour % 12);
}

}  // namespace

KeyBoardClock::KeyBoardClock(Runtime& runtime)
    : Form(runtime, names::KeyBoard,
           {.caption = "  KeyBoard Clock",
            .border = BorderStyle::None,
            .showInTaskbar = false,
            .start = StartPosition::CenterScreen,
            .clientWidth = 11850,
            .clientHeight = 1530,
            .backColor = Background})
{
    // The hour numbers and tags stand in front of the hour bars.
    for (std::size_t i = 0; i < lblHour.size(); ++i) {
        const std::string caption = i == 0 ? "12" : std::to_string(i);
        Label& label = add<Label>("lblHour", static_cast<int>(i));
        label.setBounds({HourLabelLeft[i], 255, caption.size() == 1 ? 135 : 255, 240});
        label.designCaption(caption);
        label.designAlignment(Alignment::Right);
        label.designAutoSize(true);
        label.designFont(HourFont);
        // The same colour as the bar behind it, so the label's box does not show against an unlit
        // hour.
        label.designBack(Yellow);
        lblHour[i] = &label;
    }
    for (std::size_t i = 0; i < lblAmPm.size(); ++i) {
        Label& tag = add<Label>("lblAmPm", static_cast<int>(i));
        tag.setBounds({AmPmLeft[i], 263, 255, 225});
        tag.designCaption("AM");
        tag.designFont(AmPmFont);
        tag.designBack(Yellow);
        if (i >= 6) tag.designFore(0x000000);
        lblAmPm[i] = &tag;
    }
    // Controls added earlier lie in front, so this loop has to stay after the two label loops, or
    // the bars would cover the numbers and tags.
    for (std::size_t i = 0; i < shpHour.size(); ++i)
        shpHour[i] = &addBar(*this, "shpHour", static_cast<int>(i),
                             {BarsLeft + HourPitch * static_cast<Twips>(i), 225, 930, 300}, Yellow);
    for (std::size_t k = 0; k < shpMinute.size(); ++k)
        shpMinute[k] = &addBar(*this, "shpMinute", static_cast<int>(k),
                               {columnLeft(static_cast<int>(k)), 555, 105, 225}, PaleYellow);
    for (std::size_t k = 0; k < shpSecond.size(); ++k)
        shpSecond[k] =
            &addBar(*this, "shpSecond", static_cast<int>(k), {columnLeft(static_cast<int>(k)), 825, 105, 105}, DotGrey);

    // Only the numbers of the scale are seen; the rest of the array stays hidden.
    for (std::size_t k = 0; k < lblMinute.size(); ++k) {
        Label& number = add<Label>("lblMinute", static_cast<int>(k));
        number.designBack(Background);
        number.designFore(White);
        number.designCaption("0");
        number.setBounds({columnLeft(static_cast<int>(k)), 1170, 135, 210});
        number.setVisible(false);
        lblMinute[k] = &number;
    }
    // Works through the pointers stored by the loop above, so it must follow it. Index 59 closes
    // the scale, which otherwise goes in steps of five.
    for (const MinuteNumber& n : MinuteNumbers) {
        Label& number = *lblMinute[static_cast<std::size_t>(n.index)];
        const std::string caption = std::to_string(n.index);
        number.designCaption(caption);
        number.setBounds({n.left, 945, caption.size() == 1 ? 90 : 180, 195});
        number.designAutoSize(true);
        number.setVisible(true);
    }

    addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    addMenu("mnuAbout", "&About");
    addMenu("mnuShow", "&Show/Hide Hours").onClick = [this] { mnuShow_Click(); };
    addMenuBarSwitch(*this);
    addMenu("mnuKestrin", "&Kestrin Darudorazer");
}

void KeyBoardClock::Timer1_Timer()
{
    // One reading serves the whole tick, so the hour, minute and second painted always belong
    // together.
    const TimeReading t = now();
    DisplayHour(t);
    FillMinuteBars(t);
    FillSecondDots(t);
    // The resets come after the fills and so win. At 3:00:00 the bar of hour 3 and minute bar 0
    // are lit and at once painted Yellow; the next tick lights them again.
    if (t.minute == 0 && t.second == 0) ResetHourAndMinuteBars();
    if (t.second == 0) ResetSecondDots();
}

void KeyBoardClock::DisplayHour(const TimeReading& t)
{
    const std::string tag = amPm(t.hour);
    for (Label* label : lblAmPm) label->setCaption(tag);

    const std::size_t i = hourIndex(t.hour);
    // Adding 11 steps back one hour without going below zero, which an unsigned index cannot do:
    // index 0 gives 11, and index 1 gives 0. Only the previous hour's labels are restored here;
    // its bar is left to ResetHourAndMinuteBars.
    const std::size_t previous = (i + 11) % 12;
    shpHour[i]->setFillColor(halfDayColour(t.hour));
    lblHour[previous]->setBackColor(Yellow);
    lblAmPm[previous]->setBackColor(Yellow);
    // Copied from the bar, so the bar's own fill must be set before this.
    lblHour[i]->setBackColor(shpHour[i]->fillColor());
    lblAmPm[i]->setBackColor(shpHour[i]->fillColor());
}

void KeyBoardClock::FillMinuteBars(const TimeReading& t)
{
    // The current minute's bar is included, and the earlier ones are painted again on each tick,
    // so a clock opened at minute 7 lights bars 0 to 7 at once.
    for (int k = 0; k < static_cast<int>(shpMinute.size()); ++k)
        if (k <= t.minute) shpMinute[static_cast<std::size_t>(k)]->setFillColor(halfDayColour(t.hour));
}

void KeyBoardClock::FillSecondDots(const TimeReading& t)
{
    for (int k = 0; k < static_cast<int>(shpSecond.size()); ++k)
        if (k <= t.second) shpSecond[static_cast<std::size_t>(k)]->setFillColor(halfDayColour(t.hour));
}

void KeyBoardClock::ResetHourAndMinuteBars()
{
    for (Shape* bar : shpHour) bar->setFillColor(Yellow);
    for (Shape* bar : shpMinute) bar->setFillColor(Yellow);
}

// Dot 0 keeps its colour: every tick lights it again anyway.
void KeyBoardClock::ResetSecondDots()
{
    for (std::size_t k = 1; k < shpSecond.size(); ++k) shpSecond[k]->setFillColor(DotGrey);
}

void KeyBoardClock::mnuShow_Click()
{
    for (std::size_t i = 0; i < lblHour.size(); ++i) {
        // The number's state decides for its tag as well, which keeps the two in step. Taking the
        // colours from the bar again makes both match it as soon as they appear, without waiting
        // for a tick.
        const bool show = !lblHour[i]->visible();
        lblHour[i]->setVisible(show);
        lblAmPm[i]->setVisible(show);
        lblHour[i]->setBackColor(shpHour[i]->fillColor());
        lblAmPm[i]->setBackColor(shpHour[i]->fillColor());
    }
}

std::unique_ptr<Form> makeKeyBoardClock(Runtime& runtime)
{
    return std::make_unique<KeyBoardClock>(runtime);
}

}  // namespace faces
