#include "clock_large.h"

#include "faces/common_controls.h"
#include "faces/palette.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "large_layout.h"

namespace faces {

using namespace surface;
using namespace palette;
namespace layout = large_layout;

namespace {

constexpr Colour DarkRed = Colour(0x0000C0);
constexpr Colour VeryLightGrey = Colour(0xE0E0E0);
constexpr Colour LightBlue = Colour(0xFF8080);

// The colour the Large clock's disc k takes during its own hour (k = 1 to 11),
// its own table (hour 3 is darker than on the other dials); disc 0 is black
// at noon and midnight instead.
constexpr std::array<Colour, 12> LargeClockHourColour = {
    Black,
    Colour(0x404040),
    Colour(0x808080),
    Colour(0x808080),
    Colour(0x808080),
    Colour(0x404040),
    Colour(0x000000),
    Colour(0x404040),
    Colour(0xC0C0C0),
    Colour(0xFFFFFF),
    Colour(0xC0C0C0),
    Colour(0x404040),
};

// Disc 9 turns white in its hour, so its number is written in black then.
constexpr int WhiteDisc = 9;

}  // namespace

ClockLarge::ClockLarge(Runtime& runtime)
    : Form(runtime, names::ClockLarge,
           {.caption = "   Kestrin Darudorazer Clock",
            .minButton = true,
            .clientWidth = 8325,
            .clientHeight = 8115,
            .backColor = White})
{
    addControls();
    addMenus();
}

void ClockLarge::addControls()
{
    Timer1 = &addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    // Front to back: logo, second dots, minute dots, number/disc pairs, dial.
    Image2 = &addLogo(*this, "Image2", {3750, 3660, 735, 735});

    for (int i = 59; i >= 0; --i) {
        Shape& dot = add<Shape>("shpSec", i);
        dot.setBounds(layout::secondDotPlace(i));
        dot.designSolid(ShapeKind::Circle, DarkRed);
        shpSec[i] = &dot;
    }

    for (int i = 59; i >= 0; --i) {
        Shape& dot = add<Shape>("shpMinute", i);
        dot.setBounds(layout::minuteDotPlace(i));
        dot.designShape(ShapeKind::Circle);
        dot.designFilled(true);
        dot.designFill(layout::minuteDotDesignFill(i));
        dot.designBorder(layout::minuteDotDesignBorder(i));
        shpMinute[i] = &dot;
    }

    for (int k = 11; k >= 0; --k) {
        const layout::HourPlace& place = layout::HourPlaces[k];

        Label& number = add<Label>("lblNum", k);
        number.setBounds({place.label.x, place.label.y, layout::LabelWidth, layout::LabelHeight});
        number.designCaption(place.caption);
        number.designFont(Font{"MS Sans Serif", 24, true});
        number.designAlignment(Alignment::Center);
        number.designAutoSize(true);
        number.designFore(White);
        number.designBack(Red);
        number.setVisible(false);
        number.onClick = [this](int index) { lblNum_Click(index); };
        lblNum[k] = &number;

        Shape& disc = add<Shape>("shpHour", k);
        disc.setBounds(place.disc);
        disc.designSolid(ShapeKind::Circle, Red);
        shpHour[k] = &disc;
    }

    Image1 = &add<Picture>("Image1");
    Image1->setBounds({300, 135, 7770, 7560});
    Image1->designImage("dial-large");
    Image1->designStretch(true);
}

void ClockLarge::addMenus()
{
    // Switches, About, E-Mail Contact and Exit are given their commands by the
    // shell, by name; this face wires only its own two entries.
    addMenu("mnuAbout", "&About   ");
    MenuItem& size = addMenu("mnuSize", "&Size/Style   ");
    addSizeMenuSwitches(size);
    addMenu("mnuNumDisp", "Show/Hide &Numbers   ").onClick = [this] { mnuNumDisp_Click(); };
    addMenu("mnuHelp", "&Help   ").onClick = [this] { mnuHelp_Click(); };
    addMenu("mnuContact", "&E-Mail Contact   ");
    addMenu("mnuExit", "E&Xit");
}

void ClockLarge::Load()
{
    ResetDialColours();
    // Shown and hidden again, every label now carries its disc's colour.
    mnuNumDisp_Click();
    mnuNumDisp_Click();
    // The minutes still to come this hour appear as they come.
    const int minute = now().minute;
    for (int i = 0; i < 60; ++i)
        if (minute < i) shpMinute[i]->setVisible(false);
}

void ClockLarge::Timer1_Timer()
{
    ShowHourDiscs();
    ShowMinuteDots();
    ShowSecondDots();
}

void ClockLarge::mnuNumDisp_Click()
{
    for (int k = 0; k < 12; ++k) {
        if (lblNum[k]->visible()) {
            lblNum[k]->setVisible(false);
        } else {
            lblNum[k]->setVisible(true);
            lblNum[k]->setBackColor(shpHour[k]->fillColor());
        }
    }
}

void ClockLarge::lblNum_Click(int)
{
    mnuNumDisp_Click();
}

void ClockLarge::mnuHelp_Click()
{
    CommonDialog1.HelpCommand = HelpContents;
    CommonDialog1.HelpFile = "Clock.hlp";
    CommonDialog1.ShowHelp();
}

void ClockLarge::setDisc(int k, Colour colour)
{
    shpHour[k]->setFillColor(colour);
    lblNum[k]->setBackColor(colour);
}

void ClockLarge::ResetDialColours()
{
    // The 24-hour value is compared with the indices 0 to 11, so in the
    // afternoon no disc is marked.
    const TimeReading t = now();
    for (int k = 0; k < 12; ++k) {
        if (t.hour == k) {
            // The current morning hour stands out; disc 9 white with a black number.
            setDisc(k, k == WhiteDisc ? White : VeryLightGrey);
            if (k == WhiteDisc) lblNum[k]->setForeColor(Black);
        } else {
            setDisc(k, Red);
            lblNum[k]->setForeColor(White);
        }
    }
    // The first half hour's dots are grey, the rest very light grey; the
    // current minute's dot black.
    for (int i = 0; i < 60; ++i) {
        const Colour start = i >= 1 && i <= 29 ? Grey : VeryLightGrey;
        shpMinute[i]->setFillColor(t.minute == i ? Black : start);
        shpSec[i]->setFillColor(DarkRed);
    }
}

void ClockLarge::ShowHourDiscs()
{
    const TimeReading t = now();
    const int k = t.hour % 12;
    if (k == 0) {
        for (int j = 11; j >= 1; --j) setDisc(j, Red);
        setDisc(0, Black);
        // Once at the start of the half day the small minute dots get their
        // design colours back.
        if (t.minute == 0 && t.second == 0) {
            for (int i = 0; i < 60; ++i) {
                if (layout::isLargeMinuteDot(i)) continue;
                shpMinute[i]->setFillColor(i < 30 ? Grey : VeryLightGrey);
            }
        }
        return;
    }
    for (int j = 0; j < k; ++j) {
        setDisc(j, LightBlue);
        if (k == 10 && j == WhiteDisc) lblNum[WhiteDisc]->setForeColor(White);
    }
    setDisc(k, LargeClockHourColour[k]);
    if (k == WhiteDisc) lblNum[WhiteDisc]->setForeColor(Black);
}

void ClockLarge::ShowMinuteDots()
{
    const TimeReading t = now();
    const int m = t.minute;

    if (t.second == 0) {
        if (m == 0) {
            ResetDialColours();
        } else {
            shpMinute[m]->setVisible(true);
            shpMinute[m]->setFillColor(Black);
            // A new five-minute group starts with its large dot alone.
            if (m % 5 == 0)
                for (int i = m - 1; i >= 0; --i) shpMinute[i]->setVisible(false);
        }
    }

    // Dot 55 heads the last group of the hour: hidden outside it, and during
    // minutes 56 to 59 shown exactly when the current minute's dot is.
    shpMinute[55]->setVisible(m == 55 || (m > 55 && shpMinute[m]->visible()));

    if (m == 0) {
        for (int i = 55; i <= 59; ++i) shpMinute[i]->setVisible(false);
        shpMinute[0]->setVisible(shpMinute[0]->fillColor() == Black);
    }
}

void ClockLarge::ShowSecondDots()
{
    const int s = now().second;
    for (int i = 0; i < 60; ++i) {
        if (s == i) shpSec[i]->setFillColor(Black);
        if (s == i + 1) shpSec[i]->setVisible(false);
    }
    if (s == 0) {
        shpSec[59]->setVisible(false);
        shpSec[0]->setFillColor(Black);
    }
    if (s == 1) {
        for (int i = 0; i < 60; ++i) {
            shpSec[i]->setVisible(true);
            shpSec[i]->setFillColor(DarkRed);
        }
    }
}

std::unique_ptr<Form> makeClockLarge(Runtime& runtime)
{
    return std::make_unique<ClockLarge>(runtime);
}

}  // namespace faces
