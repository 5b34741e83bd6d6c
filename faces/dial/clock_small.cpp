#include "clock_small.h"

#include "faces/common_controls.h"
#include "faces/dial/dial_disc.h"
#include "faces/dial/minute_display.h"
#include "faces/palette.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "surface/core/format.h"

namespace faces {

using namespace surface;
using namespace palette;

namespace {

// Designed places, by index (0 at 12 o'clock, clockwise).
struct DialRow {
    Place hour;
    Place minute;
    Place half;
};

const DialRow Layout[12] = {
    {{1365, 90}, {1440, 405}, {1695, 465}},     {{2010, 285}, {1935, 540}, {2130, 720}},
    {{2445, 720}, {2310, 900}, {2400, 1155}},   {{2595, 1350}, {2430, 1410}, {2400, 1695}},
    {{2445, 1965}, {2280, 1905}, {2130, 2145}}, {{1980, 2400}, {1920, 2265}, {1710, 2385}},
    {{1365, 2610}, {1440, 2415}, {1170, 2400}}, {{705, 2400}, {930, 2280}, {735, 2145}},
    {{270, 1965}, {570, 1920}, {465, 1725}},    {{105, 1350}, {420, 1425}, {450, 1200}},
    {{270, 720}, {555, 930}, {705, 735}},       {{750, 270}, {930, 540}, {1170, 480}},
};

// A span's half dot turns black in the first half of the hour, white in the second.
constexpr int LastBlackHalfDot = 5;
// From the third minute of its span a minute disc gives way to its half dot.
constexpr int MinutesBeforeHalfDot = 2;

}  // namespace

ClockSmall::ClockSmall(Runtime& runtime)
    : Form(runtime, names::ClockSmall,
           {.caption = "   Kestrin Darudorazer Clock",
            .border = BorderStyle::None,
            .showInTaskbar = false,
            .start = StartPosition::CenterScreen,
            .clientWidth = 3705,
            .clientHeight = 3210,
            .backColor = White})
{
    // Front to back: the digital box, both logos, half dots (11 down to 0),
    // minute discs, hour discs, and the dial picture behind them all.
    txtTime = &add<TextBox>("txtTime");
    txtTime->setBounds({1095, 1905, 825, 315});
    txtTime->designAlignment(Alignment::Center);
    txtTime->designBack(DarkGrey);
    txtTime->designFore(White);
    txtTime->designAccessibleName("Time");

    Timer1 = &addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    Image2 = &addLogo(*this, "Image2", {2880, 2625, 402, 390}, SquareLogo);
    Image1 = &addLogo(*this, "Image1", {1320, 1380, 315, 300});

    for (int i = 11; i >= 0; --i) shpHalf[i] = &addDisc(*this, "shpHalf", i, Layout[i].half, 120, 120, Yellow);
    for (int i = 0; i < 12; ++i) shpMin[i] = &addDisc(*this, "shpMin", i, Layout[i].minute, 180, 180, Yellow);
    for (int k = 0; k < 12; ++k) shpHour[k] = &addDisc(*this, "shpHour", k, Layout[k].hour, 315, 300, Red);

    dial = &add<Picture>("Picture");
    dial->setBounds({0, 0, 200 * TwipsPerPixel, 197 * TwipsPerPixel});
    dial->designImage("dial-small");
    dial->designStretch(false);
    dial->designNaturalSize(200, 197);

    buildMenus();
}

void ClockSmall::buildMenus()
{
    addMenu("mnuAbout", "&About");
    MenuItem& size = addMenu("mnuSize", "Size");
    addSizeMenuSwitches(size);
    addMenu("mnuShowNumbers", "Show/Hide &Digital").onClick = [this] { mnuShowNumbers_Click(); };
    addMenuBarSwitch(*this);
}

void ClockSmall::Load()
{
    // The box keeps the time the window opened: nothing writes it again.
    txtTime->setText(formatTime(now(), "hh:mm AM/PM"));
    txtTime->setVisible(false);
    txtTime->setEnabled(false);
}

void ClockSmall::mnuShowNumbers_Click()
{
    txtTime->setVisible(!txtTime->visible());
}

void ClockSmall::Timer1_Timer()
{
    showHourDisplay(shpHour, now().hour);
    ShowMinuteDiscs();
    ShowHalfDots();
}

void ClockSmall::ShowMinuteDiscs()
{
    showMinuteDiscs(shpMin, shpHalf, now());
}

void ClockSmall::ShowHalfDots()
{
    const int minute = now().minute;

    for (int i = 0; i < 12; ++i) {
        if (minute < 5 * i + MinutesBeforeHalfDot) continue;
        shpMin[i]->setVisible(false);
        shpHalf[i]->setFillColor(i <= LastBlackHalfDot ? Black : White);
    }

    if (minute == 0) {
        for (Shape* dot : shpHalf) {
            dot->setFillColor(Yellow);
            dot->setVisible(true);
        }
    }
}

std::unique_ptr<Form> makeClockSmall(Runtime& runtime)
{
    return std::make_unique<ClockSmall>(runtime);
}

}  // namespace faces
