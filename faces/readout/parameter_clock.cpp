#include "parameter_clock.h"

#include <array>
#include <string>

#include "faces/common_controls.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"

namespace faces {

using namespace surface;

namespace {

constexpr Colour LightYellow(0xC0FFFF);
constexpr Colour Purple(0x800080);

// How a label shows a number of one or of two digits: its font size and the
// box its caption is centred in, each box fitting its caption. The frame of
// squares leaves 232 x 244 px inside it, too little for two-digit captions at
// the one-digit sizes: the minute's two digits move left off the right-hand
// squares, and the hour's shrink to fit beside them.
struct DigitsLook {
    double points;
    Rect place;
};

struct DigitsLabel {
    const char* name;
    std::array<DigitsLook, 2> byDigits;  // one digit, two digits
};

// Front to back. The second stands below the minute's text, not in its lower
// margin.
enum DigitsRow : std::size_t { HourRow, MinuteRow, SecondRow };
constexpr std::array<DigitsLabel, 3> DigitsLabels = {{
    {"lblHour", {{{140.25, {780, 465, 1575, 3195}}, {102.75, {285, 870, 2310, 2310}}}}},
    {"lblMinute", {{{48.75, {3000, 525, 540, 1155}}, {48.75, {2640, 525, 1095, 1155}}}}},
    {"lblSecond1", {{{24.0, {3120, 1665, 270, 555}}, {24.0, {2985, 1665, 540, 555}}}}},
}};

const char* const DigitsFamily = "Arial";

// Sets the caption to `value`, in the font and box of its number of digits.
void showNumber(Label& label, const DigitsLabel& row, int value)
{
    const std::string text = std::to_string(value);
    const DigitsLook& look = row.byDigits[text.size() == 1 ? 0 : 1];
    label.setFont(Font{DigitsFamily, look.points, true});
    label.setBounds(look.place);
    label.setCaption(text);
}

constexpr Twips SquareWidth = 255;

struct SquarePlace {
    Twips left;
    Twips top;
    Twips height;
};

// The squares of the seconds, index 0 in the bottom-left corner and rising
// clockwise: up the left edge, along the top, down the right edge and back
// along the bottom.
constexpr std::array<SquarePlace, 60> SecondSquares = {{
    {0, 3960, 270},    {0, 3696, 270},    {0, 3432, 270},    {0, 3168, 270},    {0, 2904, 270},    {0, 2640, 270},
    {0, 2376, 270},    {0, 2112, 270},    {0, 1860, 270},    {0, 1584, 270},    {0, 1320, 270},    {0, 1056, 270},
    {0, 792, 270},     {0, 528, 270},     {0, 264, 270},     {0, 0, 270},       {251, 0, 270},     {502, 0, 270},
    {753, 0, 270},     {1004, 0, 270},    {1255, 0, 270},    {1506, 0, 270},    {1757, 0, 270},    {2008, 0, 270},
    {2259, 0, 270},    {2510, 0, 270},    {2761, 0, 270},    {3012, 0, 270},    {3263, 0, 270},    {3514, 0, 270},
    {3765, 0, 270},    {3765, 265, 265},  {3765, 525, 270},  {3765, 790, 270},  {3765, 1055, 270}, {3765, 1320, 270},
    {3765, 1585, 270}, {3765, 1850, 270}, {3765, 2115, 270}, {3765, 2380, 270}, {3765, 2645, 270}, {3765, 2910, 270},
    {3765, 3175, 270}, {3765, 3440, 265}, {3765, 3700, 265}, {3765, 3960, 270}, {3510, 3960, 270}, {3255, 3960, 270},
    {3015, 3960, 270}, {2760, 3960, 270}, {2505, 3960, 270}, {2250, 3960, 270}, {2010, 3960, 270}, {1755, 3960, 270},
    {1500, 3960, 270}, {1245, 3960, 270}, {1005, 3960, 270}, {750, 3960, 270},  {495, 3960, 270},  {240, 3960, 270},
}};

}  // namespace

ParameterClock::ParameterClock(Runtime& runtime)
    : Form(runtime, names::Parameter,
           {.caption = "  Parameter", .clientWidth = 4035, .clientHeight = 4230, .backColor = Colour(0x400040)})
{
    // Every tick sets the display from the hour, minute and second alone, so
    // the nine ticks after the first in each second would repeat it.
    addTimer1(*this, 100, [this] { Timer1_Timer(); }).designShowsWholeSeconds();
    addLogo(*this, "Image1", {3285, 3510, 420, 420}, SquareLogo);

    std::array<Label*, 3> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const DigitsLabel& row = DigitsLabels[i];
        const DigitsLook& oneDigit = row.byDigits[0];
        Label& label = add<Label>(row.name);
        label.setBounds(oneDigit.place);
        label.designCaption("0");
        label.designFont(Font{DigitsFamily, oneDigit.points, true});
        label.designAlignment(Alignment::Center);
        label.designTransparent(true);
        label.designAutoSize(true);
        label.designFore(LightYellow);
        labels[i] = &label;
    }
    lblHour = labels[HourRow];
    lblMinute = labels[MinuteRow];
    lblSecond1 = labels[SecondRow];

    for (std::size_t i = 0; i < shpSecond.size(); ++i) {
        const SquarePlace& place = SecondSquares[i];
        Shape& square = add<Shape>("shpSecond", static_cast<int>(i));
        square.setBounds({place.left, place.top, SquareWidth, place.height});
        square.designShape(ShapeKind::Rectangle);
        square.designFilled(true);
        square.designFill(LightYellow);
        shpSecond[i] = &square;
    }

    addMenu("mnuAbout", "&About");
    addMenuBarSwitch(*this);
}

void ParameterClock::Load()
{
    for (Shape* square : shpSecond) square->setVisible(false);
}

void ParameterClock::Timer1_Timer()
{
    DisplayHour();
    DisplayMinute();
    DisplaySecond();
}

void ParameterClock::DisplayHour()
{
    showNumber(*lblHour, DigitsLabels[HourRow], now().hour);
}

void ParameterClock::DisplayMinute()
{
    showNumber(*lblMinute, DigitsLabels[MinuteRow], now().minute);
}

// In second 0 the frame empties; in second S the square of S turns light
// yellow and, from S = 2 on, the square before it purple. The squares of the
// seconds already passed stay shown, so the frame fills as the minute goes.
// Only the end state of each tick is set: square 0 is never left shown, so it
// is not shown and hidden again within one tick.
void ParameterClock::DisplaySecond()
{
    const int s = now().second;
    if (s == 0) {
        for (Shape* square : shpSecond) square->setVisible(false);
    } else {
        Shape& current = *shpSecond[static_cast<std::size_t>(s)];
        current.setVisible(true);
        current.setFillColor(LightYellow);
        if (s > 1) {
            Shape& previous = *shpSecond[static_cast<std::size_t>(s - 1)];
            previous.setVisible(true);
            previous.setFillColor(Purple);
        }
    }
    showNumber(*lblSecond1, DigitsLabels[SecondRow], s);
}

std::unique_ptr<Form> makeParameterClock(Runtime& runtime)
{
    return std::make_unique<ParameterClock>(runtime);
}

}  // namespace faces
