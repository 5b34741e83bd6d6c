#include "big_numbers_clock.h"

#include <array>

#include "faces/common_controls.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "surface/core/format.h"

namespace faces {

using namespace surface;

namespace {

constexpr Colour DarkRed(0x000080);

struct NumeralLabel {
    const char* name;
    Twips left;
    Twips width;
    Colour fore;
};

// Front to back, side by side. Each box fits its widest caption ("00" to "59",
// "AM") at the size below, the largest at which the four boxes fit left of the
// logo 5 px apart (8 px before the logo); they stand whole inside the client
// area, the numerals about its middle.
constexpr std::array<NumeralLabel, 4> NumeralLabels = {{
    {"lblHour", 75, 1410, Colour(0xFFFFFF)},
    {"lblMinute", 1560, 1410, Colour(0xC0C0FF)},
    {"lblSecond", 3045, 1410, Colour(0x0000C0)},
    {"lblAMPM", 4530, 1965, Colour(0x808080)},
}};
constexpr Twips NumeralTop = 90;
constexpr Twips NumeralHeight = 1410;
const Font NumeralFont{"Arial", 63, true};

}  // namespace

BigNumbersClock::BigNumbersClock(Runtime& runtime)
    : Form(runtime, names::BigNumbers,
           {.caption = "  Big Numbers", .clientWidth = 7140, .clientHeight = 1590, .backColor = DarkRed})
{
    addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    std::array<Label*, 4> labels{};
    for (std::size_t i = 0; i < NumeralLabels.size(); ++i) {
        const NumeralLabel& row = NumeralLabels[i];
        Label& label = add<Label>(row.name);
        label.setBounds({row.left, NumeralTop, row.width, NumeralHeight});
        label.designFont(NumeralFont);
        label.designAlignment(Alignment::Center);
        label.designTransparent(true);
        label.designAutoSize(true);
        label.designBack(DarkRed);
        label.designFore(row.fore);
        labels[i] = &label;
    }
    lblHour = labels[0];
    lblMinute = labels[1];
    lblSecond = labels[2];
    lblAMPM = labels[3];

    addLogo(*this, "Image1", {6615, 630, 300, 300});

    addMenu("mnuAbout", "&About");
    addMenuBarSwitch(*this);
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
    lblAMPM->setCaption(amPm(hour));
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
