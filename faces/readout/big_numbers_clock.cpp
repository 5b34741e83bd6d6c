#include "big_numbers_clock.h"

#include <array>

#include "surface/core/format.h"

namespace faces {

using namespace surface;

namespace {

constexpr Colour DarkRed(0x000080);

struct NumeralLabel {
    const char* name;
    Twips left;
    Colour fore;
};

// Front to back; all stand at top -150 so that the numerals' upper blank
// margin lies above the client area.
constexpr std::array<NumeralLabel, 4> NumeralLabels = {{
    {"lblHour", 735, Colour(0xFFFFFF)},
    {"lblMinute", 2235, Colour(0xC0C0FF)},
    {"lblSecond", 3735, Colour(0x0000C0)},
    {"lblAMPM", 5565, Colour(0x808080)},
}};
constexpr Twips NumeralTop = -150;
constexpr Twips NumeralWidth = 450;
constexpr Twips NumeralHeight = 1860;

}  // namespace

BigNumbersClock::BigNumbersClock(Runtime& runtime) : Form(runtime, "frmBigNumbers")
{
    design.caption = "  Big Numbers";
    design.border = BorderStyle::FixedSingle;
    design.backColor = DarkRed;
    design.clientWidth = 7140;
    design.clientHeight = 1590;

    auto& timer = add<Timer>("Timer1");
    timer.designInterval(1000);
    timer.onTimer = [this] { Timer1_Timer(); };

    std::array<Label*, 4> labels{};
    for (std::size_t i = 0; i < NumeralLabels.size(); ++i) {
        const NumeralLabel& row = NumeralLabels[i];
        Label& label = add<Label>(row.name);
        label.setBounds({row.left, NumeralTop, NumeralWidth, NumeralHeight});
        label.font = Font{"Arial", 80.25, true};
        label.alignment = Alignment::Center;
        label.transparent = true;
        label.autoSize = true;
        label.designBack(DarkRed);
        label.designFore(row.fore);
        labels[i] = &label;
    }
    lblHour = labels[0];
    lblMinute = labels[1];
    lblSecond = labels[2];
    lblAMPM = labels[3];

    auto& logo = add<Picture>("Image1");
    logo.setBounds({6615, 630, 300, 300});
    logo.image = "logo-round";
    logo.stretch = true;

    addMenu("mnuAbout", "&About");
    addMenu("mnuLargeClock", "&Large Clock");
}

void BigNumbersClock::Timer1_Timer()
{
    reading_ = now();
    ShowHourNumber();
    ShowMinuteNumber();
    ShowSecondNumber();
}

// 00 to 11 in the morning, 12 and 01 to 11 in the afternoon.
void BigNumbersClock::ShowHourNumber()
{
    const int hour = reading_.hour;
    lblHour->setCaption(twoDigits(hour <= 12 ? hour : hour - 12));
    lblAMPM->setCaption(hour < 12 ? "AM" : "PM");
}

void BigNumbersClock::ShowMinuteNumber()
{
    lblMinute->setCaption(twoDigits(reading_.minute));
}

void BigNumbersClock::ShowSecondNumber()
{
    lblSecond->setCaption(twoDigits(reading_.second));
}

std::unique_ptr<Form> makeBigNumbersClock(Runtime& runtime)
{
    return std::make_unique<BigNumbersClock>(runtime);
}

}  // namespace faces
