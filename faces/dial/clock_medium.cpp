/*
 * Builds a dial with an hour ring and a minute ring of discs, numbers over both, and repaints it
 * from the clock on each timer tick. A tick colours the hour discs, copies those colours to the
 * hour numbers, then runs showMinuteDiscs, whose callbacks keep the minute numbers in step. Disc
 * fills and visibility are the shared state: labels copy them, so a disc must be painted before
 * its number. The menu item and clicks on the numbers end in ToggleNumbers, which flips both sets
 * together.
 */
#include "clock_medium.h"

#include <string>

#include "faces/common_controls.h"
#include "faces/dial/dial_disc.h"
#include "faces/dial/minute_display.h"
#include "faces/palette.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"

namespace faces {

using namespace surface;
using namespace palette;

namespace {

// Designed places inside Picture1, by index (0 at 12 o'clock, clockwise).
struct DialRow {
    Place hour;
    Place hourNumber;
    Place minute;
    Place minuteNumber;
    // The dot between disc i and disc i + 1, so row 0 stands between 12 and 1 o'clock and row 11
    // closes the ring. showMinuteDiscs relies on this when it hides dot j - 1 as span j begins.
    Place half;
};

const DialRow Layout[12] = {
    {{2633, 450}, {2745, 555}, {2738, 1185}, {2903, 1275}, {3210, 1785}},
    {{3720, 765}, {3960, 870}, {3570, 1395}, {3735, 1500}, {3735, 2100}},
    {{4530, 1545}, {4762, 1657}, {4110, 1950}, {4185, 2055}, {4050, 2610}},
    {{4860, 2670}, {5055, 2782}, {4335, 2775}, {4395, 2872}, {4050, 3195}},
    {{4530, 3735}, {4762, 3847}, {4110, 3548}, {4185, 3645}, {3735, 3720}},
    {{3765, 4575}, {4005, 4680}, {3570, 4110}, {3645, 4200}, {3210, 4035}},
    {{2633, 4845}, {2865, 4950}, {2738, 4320}, {2813, 4410}, {2625, 4035}},
    {{1530, 4530}, {1770, 4650}, {1965, 4110}, {2040, 4215}, {2100, 3720}},
    {{743, 3735}, {975, 3847}, {1395, 3548}, {1470, 3645}, {1815, 3195}},
    {{465, 2670}, {675, 2782}, {1185, 2775}, {1230, 2872}, {1800, 2610}},
    {{743, 1545}, {855, 1657}, {1395, 1950}, {1470, 2055}, {2115, 2100}},
    {{1560, 765}, {1680, 870}, {1965, 1395}, {2040, 1500}, {2610, 1785}},
};

constexpr int HourNineIndex = 9;
constexpr int LastBlackMinuteNumber = 5;  // minute numbers 0 to 5 are written in black

// A number label sized to its caption, as designed for one and two digits.
struct NumberStyle {
    Twips oneDigitWidth;
    Twips twoDigitWidth;
    Twips height;
    double points;
};
constexpr NumberStyle MinuteNumberStyle{165, 345, 300, 12};
constexpr NumberStyle HourNumberStyle{240, 480, 480, 19.5};

// The width follows the caption's length: minute number "5" gets 165 twips and "10" gets 345. A
// caption of any length other than one takes the two-digit width.
Label& addNumber(Form& form, const char* name, int index, Place at, const std::string& caption,
                 const NumberStyle& style)
{
    auto& label = form.add<Label>(name, index);
    const Twips width = caption.size() == 1 ? style.oneDigitWidth : style.twoDigitWidth;
    label.setBounds({at.left, at.top, width, style.height});
    label.designCaption(caption);
    label.designAlignment(Alignment::Center);
    label.designAutoSize(true);
    label.designFont(Font{"MS Sans Serif", style.points, true});
    return label;
}

}  // namespace

ClockMedium::ClockMedium(Runtime& runtime)
    : Form(runtime, names::ClockMedium,
           {.caption = "   Kestrin Darudorazer Clock",
            .border = BorderStyle::None,
            .showInTaskbar = false,
            .clientWidth = 6765,
            .clientHeight = 6810,
            .backColor = colours::Window})
{
    Timer1 = &addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    // Front to back: minute numbers, hour numbers, logo, half dots, minute
    // discs (11 down to 0), hour discs (11 down to 0), and the dial behind.
    for (int i = 0; i < 12; ++i) {
        // Captions run from "0" to "55" in fives. Unlike the hour numbers, these labels are not
        // hidden here; the second toggle in Load does that.
        lblMinNum[i] =
            &addNumber(*this, "lblMinNum", i, Layout[i].minuteNumber, std::to_string(5 * i), MinuteNumberStyle);
        lblMinNum[i]->designBack(Yellow);
        lblMinNum[i]->designFore(colours::ButtonText);
    }
    for (int k = 0; k < 12; ++k) {
        // Index 0 is captioned "12" because discs are indexed by hour modulo 12: at 15 hours, disc
        // 3 and the number "3" are current.
        lblNum[k] =
            &addNumber(*this, "lblNum", k, Layout[k].hourNumber, std::to_string(k == 0 ? 12 : k), HourNumberStyle);
        lblNum[k]->designBack(Red);
        lblNum[k]->designFore(White);
        lblNum[k]->setVisible(false);
    }

    Image1 = &addLogo(*this, "Image1", {2700, 2775, 495, 495});

    for (int i = 0; i < 12; ++i) {
        const Twips size = i == 11 ? 225 : 222;
        shpHalf[i] = &addDisc(*this, "shpHalf", i, Layout[i].half, size, size, Yellow);
    }
    for (int i = 11; i >= 0; --i) shpMin[i] = &addDisc(*this, "shpMin", i, Layout[i].minute, 495, 495, Yellow);
    for (int k = 11; k >= 0; --k) shpHour[k] = &addDisc(*this, "shpHour", k, Layout[k].hour, 705, 705, Red);

    // The loop below moves only controls that have already been added, so a new dial control must
    // be created before it to land in this box, where the Layout coordinates are measured.
    Picture1 = &add<Picture>("Picture1");
    Picture1->setBounds({435, 405, 5925, 6045});
    Picture1->designImage("dial-large");
    Picture1->designStretch(false);
    Picture1->designNaturalSize(400, 395);
    Picture1->designOpaque(true);
    Picture1->designBack(colours::Window);
    Picture1->designClipsChildren(true);

    // Everything but the timer lies inside the dial's picture box.
    for (const auto& control : controls())
        if (control.get() != Picture1 && control->kind() != ControlKind::Timer) control->setContainer(Picture1);

    // The handlers ignore the index they receive: a click on one number toggles the whole set.
    for (Label* label : lblNum) label->onClick = [this](int index) { lblNum_Click(index); };
    for (Label* label : lblMinNum) label->onClick = [this](int index) { lblMinNum_Click(index); };

    buildMenus();
}

void ClockMedium::buildMenus()
{
    addMenu("mnuAbout", "&About    ");
    MenuItem& size = addMenu("mnuSize", "Size/Style");
    addSizeMenuSwitches(size);
    addMenu("mnuNumDisp", "Show/Hide &Numbers     ").onClick = [this] { mnuNumDisp_Click(); };
    addMenu("mnuHelp", "&Help   ").onClick = [this] { mnuHelp_Click(); };
    addMenuBarSwitch(*this);
}

void ClockMedium::Load()
{
    // Showing and hiding once leaves every number hidden but gives each label
    // its disc's colour and hour number 9 its black text.
    ToggleNumbers();
    // The number of toggles must stay even, or the window would open with its numbers showing.
    ToggleNumbers();
}

std::vector<Variable> ClockMedium::variables() const
{
    return {{"mShowNumbers", mShowNumbers}};
}

void ClockMedium::ToggleNumbers()
{
    // Each label flips its own visibility and rewrites mShowNumbers, so the last label decides the
    // flag. That works because the constructor hides all twelve and only this loop changes them,
    // which keeps them in one state.
    for (int k = 0; k < 12; ++k) {
        Label& label = *lblNum[k];
        if (label.visible()) {
            label.setVisible(false);
            mShowNumbers = false;
        } else {
            label.setVisible(true);
            // White would vanish on the white disc of 9 o'clock.
            if (k == HourNineIndex) label.setForeColor(Black);
            // The disc may have been repainted since the label last copied its colour, so the copy
            // is renewed on showing.
            label.setBackColor(shpHour[k]->fillColor());
            mShowNumbers = true;
        }
    }
    // Runs after the hour loop because it needs the new mShowNumbers. A number returns only if its
    // disc is still visible: at 27 minutes discs 0 to 4 are gone, so only "25" to "55" appear.
    for (int i = 0; i < 12; ++i) {
        Label& label = *lblMinNum[i];
        if (mShowNumbers && shpMin[i]->visible()) {
            label.setVisible(true);
            label.setBackColor(shpMin[i]->fillColor());
        } else {
            label.setVisible(false);
        }
        if (i <= LastBlackMinuteNumber) label.setForeColor(Black);
    }
}

void ClockMedium::Timer1_Timer()
{
    // The discs must be coloured first, since the next call copies their fills to the numbers.
    showHourDisplay(shpHour, now().hour);
    SyncHourNumberColours();
    ShowMinuteDiscs();
}

void ClockMedium::SyncHourNumberColours()
{
    // Runs even while the numbers are hidden; visibility is left alone.
    for (int i = 0; i < 12; ++i) lblNum[i]->setBackColor(shpHour[i]->fillColor());
}

// The numbers follow their discs: the disc of the span before goes with
// its number, and a disc's number takes the disc's colour.
void ClockMedium::ShowMinuteDiscs()
{
    // A local is enough here: showMinuteDiscs calls the callbacks before it returns and does not
    // keep them.
    MinuteDiscExtras extras;
    extras.hourRestarted = [this] {
        lblMinNum[0]->setBackColor(CurrentSpanColour[0]);
        ToggleNumbers();
    };
    // Repeats on every tick for each span begun so far. At minute 12, span 1 hides disc 0 and "0",
    // then span 2 hides disc 1 and "5", leaving "10" as the first number that can show.
    extras.spanBegun = [this](int j) {
        shpMin[j - 1]->setVisible(false);
        lblMinNum[j - 1]->setVisible(false);
        // Spans 1, 2, 4 and 5 turn 0x404040, too dark for black text. From span 6 on the fills are
        // 0xC0C0C0 or lighter, so the designed text colour stays.
        if (j <= LastBlackMinuteNumber) lblMinNum[j]->setForeColor(White);
        lblMinNum[j]->setBackColor(shpMin[j]->fillColor());
    };
    showMinuteDiscs(shpMin, shpHalf, now(), extras);
}

void ClockMedium::mnuNumDisp_Click()
{
    ToggleNumbers();
}

void ClockMedium::lblNum_Click(int)
{
    ToggleNumbers();
}

void ClockMedium::lblMinNum_Click(int)
{
    ToggleNumbers();
}

void ClockMedium::mnuHelp_Click()
{
    // ShowHelp takes no arguments, so the command and file must be set before the call.
    CommonDialog1.HelpCommand = HelpContents;
    CommonDialog1.HelpFile = "Clock.hlp";
    CommonDialog1.ShowHelp();
}

std::unique_ptr<Form> makeClockMedium(Runtime& runtime)
{
    return std::make_unique<ClockMedium>(runtime);
}

}  // namespace faces
