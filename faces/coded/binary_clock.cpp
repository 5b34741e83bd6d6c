/*
 * Builds a window of round lamps that show the hour, minute and second in binary, and relights
 * them from the clock on each timer tick. The constructor lays out the lamps and keeps a pointer
 * to each, indexed by bit, so that one routine can turn a value into lit and unlit fills. On a
 * tick the hour goes first: it leaves its reading as text in mHour, and the minute and second rows
 * take their colour from that text. A menu entry shows or hides a label, which the tick fills with
 * digits while it is visible.
 */
#include "binary_clock.h"

#include "faces/common_controls.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "surface/core/format.h"
#include "surface/core/time.h"

namespace faces {

using namespace surface;

namespace {

constexpr Twips LampTop = 225;
constexpr Twips LampSize = 285;

// Left edges of the lamps by bit, index 0 (the least significant) rightmost.
constexpr std::array<Twips, 5> HourLampLeft = {1725, 1335, 960, 570, 195};
constexpr std::array<Twips, 6> MinuteLampLeft = {4185, 3810, 3420, 3045, 2670, 2280};
constexpr std::array<Twips, 6> SecondLampLeft = {6615, 6240, 5880, 5505, 5145, 4770};

constexpr Colour Unlit = 0xFFFFFF;
// Lit colour by half of the day: morning, afternoon.
constexpr std::array<Colour, 2> LitColour = {Colour(0xFFFF80), Colour(0x0000FF)};

const Font ColonFont{"MS Sans Serif", 18, true};

// N is deduced from both arrays, so a row whose left edges and lamp pointers differ in number does
// not compile. Each lamp's control index is its bit number.
template <std::size_t N>
void addLamps(Form& form, const char* name, const std::array<Twips, N>& lefts, std::array<Shape*, N>& lamps)
{
    // Designed from the highest bit down, as the lamps stand left to right.
    for (int i = static_cast<int>(N) - 1; i >= 0; --i) {
        Shape& lamp = form.add<Shape>(name, i);
        lamp.designShape(ShapeKind::Circle);
        lamp.designFilled(true);
        lamp.designFill(Unlit);
        lamp.setBounds({lefts[static_cast<std::size_t>(i)], LampTop, LampSize, LampSize});
        lamps[static_cast<std::size_t>(i)] = &lamp;
    }
}

void addColon(Form& form, const char* name, Twips left)
{
    Label& colon = form.add<Label>(name);
    colon.setBounds({left, 150, 120, 435});
    colon.designCaption(":");
    colon.designFont(ColonFont);
    colon.designFore(0xFFFFFF);
    colon.designBack(0x000000);
    colon.designAutoSize(true);
}

// Lights lamp i when bit i of `value` is set.
template <std::size_t N>
void showBits(const std::array<Shape*, N>& lamps, int value, Colour lit)
{
    // Unlit lamps are written too, which clears those left over from the last value. Minute 37 is
    // 100101 in binary, so lamps 0, 2 and 5 are lit and the other three turn white.
    for (std::size_t i = 0; i < N; ++i) lamps[i]->setFillColor((value >> i) & 1 ? lit : Unlit);
}

}  // namespace

BinaryClock::BinaryClock(Runtime& runtime)
    : Form(runtime, names::Binary,
           {.caption = "  Binary Clock", .clientWidth = 7125, .clientHeight = 750, .backColor = 0x000000})
{
    addLamps(*this, "shpHour", HourLampLeft, shpHour);
    addColon(*this, "lblColon1", 2070);
    addLamps(*this, "shpMinute", MinuteLampLeft, shpMinute);
    addColon(*this, "lblColon2", 4575);
    addLamps(*this, "shpSecond", SecondLampLeft, shpSecond);

    lblDigital = &add<Label>("lblDigital");
    lblDigital->setBounds({6765, 540, 75, 195});
    lblDigital->designCaption("x");
    lblDigital->designFore(0xFFFFFF);
    lblDigital->designBack(0x000000);
    lblDigital->designAlignment(Alignment::Right);
    lblDigital->designAutoSize(true);
    lblDigital->setVisible(false);

    addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    addMenu("mnuAbout", "&About");
    addMenuBarSwitch(*this);
    addMenu("mnuShowDigital", "Show &Digital").onClick = [this] { mnuShowDigital_Click(); };
    addMenu("mnuKestrin", "&Kestrin Darudorazer");
}

void BinaryClock::Timer1_Timer()
{
    ShowHourBits();
    ShowMinuteBits();
    ShowSecondBits();
    // Emptied while hidden, the label holds no old time when it is shown again; the digits come
    // with the next tick.
    if (!lblDigital->visible()) lblDigital->setCaption("");
    if (lblDigital->visible()) lblDigital->setCaption(formatTime(now(), "hh:mm:ss"));
}

void BinaryClock::ShowHourBits()
{
    const int hour = now().hour;
    // The 24-hour value is kept, not the 12-hour one, because the half of the day is worked out
    // from it.
    mHour = std::to_string(hour);
    const int shown = twelveHourClock(hour);
    showBits(shpHour, shown, LitColour[halfOfDay(hour)]);
}

Colour BinaryClock::litColourFromHour() const
{
    // std::stoi throws on empty text, so ShowHourBits must have run first; Timer1_Timer keeps that
    // order.
    return LitColour[halfOfDay(std::stoi(mHour))];
}

void BinaryClock::ShowMinuteBits()
{
    const int minute = now().minute;
    mMinute = std::to_string(minute);
    showBits(shpMinute, minute, litColourFromHour());
}

void BinaryClock::ShowSecondBits()
{
    const int second = now().second;
    mSecond = std::to_string(second);
    showBits(shpSecond, second, litColourFromHour());
}

void BinaryClock::mnuShowDigital_Click()
{
    lblDigital->setVisible(!lblDigital->visible());
}

std::vector<Variable> BinaryClock::variables() const
{
    return {{"mHour", mHour}, {"mMinute", mMinute}, {"mSecond", mSecond}};
}

std::unique_ptr<Form> makeBinary(Runtime& runtime)
{
    return std::make_unique<BinaryClock>(runtime);
}

}  // namespace faces
