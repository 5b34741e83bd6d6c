/*
 * Builds a window with four text boxes and fills them with the time in four number bases. Loading
 * the form and every one-second tick run the same ShowNumberSystems, which rewrites all four boxes
 * and the date from the clock. Menu clicks draw nothing: they flip the entry's check mark, and the
 * next refresh reads that mark to decide between text and an empty box. The menu pointers must
 * therefore be set before the first refresh.
 */
#include "number_systems_clock.h"

#include <array>

#include "faces/common_controls.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "surface/core/format.h"
#include "surface/core/runtime.h"
#include "surface/core/time.h"

namespace faces {

using namespace surface;

namespace {

const Font BoxFont{"MS Sans Serif", 9.75, true};
const Font HeadingFont{"MS Sans Serif", 8.25, true};

// Background of the decimal box by half of the day: morning, afternoon.
constexpr std::array<Colour, 2> DecimalBack = {Colour(0xFFFFC0), Colour(0xC0E0FF)};

struct CaptionRow {
    const char* name;
    Rect place;
    const char* caption;
};

struct BoxRow {
    const char* name;
    Rect place;
    const char* text;
};

const CaptionRow Captions[] = {
    {"lblBinary", {480, 525, 660, 195}, "Binary (2)"},
    {"lblOctal", {480, 1170, 600, 195}, "Octal (8)"},
    {"lblDecimal", {495, 1830, 885, 195}, "Decimal (10)"},
    {"lblHexidecimal", {495, 2475, 1170, 195}, "Hexidecimal (16)"},
};

// Row i belongs with row i of Captions: the constructor reads both tables with one index and then
// hands the boxes to the members by position. Moving a row means moving its partner and the
// matching assignment.
const BoxRow Boxes[] = {
    {"txtBinary", {495, 720, 2145, 360}, "Binary"},
    {"txtOctal", {495, 1365, 2145, 360}, "Octal"},
    {"txtDecimal", {495, 2025, 2145, 360}, "Decimal"},
    {"txtHexadecimal", {495, 2670, 2145, 360}, "Hexadecimal"},
};

// Pads a single digit with a leading zero and leaves longer text alone. Two places are enough for
// any minute, since 59 is 73 in octal and 3B in hexadecimal; minute 5 becomes "05" in both.
std::string twoPlaces(std::string digits)
{
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

NumberSystemsClock::NumberSystemsClock(Runtime& runtime)
    : Form(runtime, names::NumberSystems,
           {.caption = "   Number Systems Time", .minButton = true, .clientWidth = 3105, .clientHeight = 4035})
{
    Label& heading = add<Label>("lblTimeFormat");
    heading.setBounds({870, 210, 1380, 195});
    heading.designCaption("12-HR FORMAT");
    heading.designAlignment(Alignment::Center);
    heading.designFont(HeadingFont);
    heading.designAutoSize(true);

    // Keeps the boxes in table order just long enough to hand them to the named members after the
    // loop.
    std::array<TextBox*, 4> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Label& label = add<Label>(Captions[i].name);
        label.setBounds(Captions[i].place);
        label.designCaption(Captions[i].caption);
        label.designAutoSize(true);

        TextBox& box = add<TextBox>(Boxes[i].name);
        box.setBounds(Boxes[i].place);
        box.designText(Boxes[i].text);
        box.designAlignment(Alignment::Center);
        box.designFont(BoxFont);
        box.designLabelledBy(&label);
        boxes[i] = &box;
    }
    txtBinary = boxes[0];
    txtOctal = boxes[1];
    txtDecimal = boxes[2];
    txtHexadecimal = boxes[3];
    // Holds only until a refresh with Decimal checked, which sets the colour for the half of the
    // day.
    txtDecimal->designBack(0xFFFFFF);

    lblDate = &add<Label>("lblDate");
    lblDate->setBounds({465, 3150, 2205, 240});
    lblDate->designCaption("today");
    lblDate->designAlignment(Alignment::Center);
    // Long dates of some locales are wider than the designed box: let the text keep its centre
    // and grow to both sides rather than be cut off.
    lblDate->designAutoSize(true);

    addLogo(*this, "Image1", {1320, 3450, 390, 390});
    // The handler captures this form's address, as the menu handlers below do, so it is valid only
    // while the form exists.
    addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    addMenu("mnuAbout", "&About");
    MenuItem& display = addMenu("mnuDisplay", "&Display");
    mnuBinary = &display.add("mnuBinary", "Binary");
    mnuOctal = &display.add("mnuOctal", "Octal");
    mnuDecimal = &display.add("mnuDecimal", "Decimal");
    mnuHexadecimal = &display.add("mnuHexadecimal", "Hexadecimal");
    // All four start checked, so the first refresh fills every box.
    for (MenuItem* entry : {mnuBinary, mnuOctal, mnuDecimal, mnuHexadecimal}) entry->designChecked(true);
    mnuBinary->onClick = [this] { mnuBinary_Click(); };
    mnuOctal->onClick = [this] { mnuOctal_Click(); };
    mnuDecimal->onClick = [this] { mnuDecimal_Click(); };
    mnuHexadecimal->onClick = [this] { mnuHexadecimal_Click(); };
    addMenuBarSwitch(*this);
}

// Fills the boxes at once; otherwise the design words such as "Octal" would stand until the first
// tick, a second later.
void NumberSystemsClock::Load()
{
    ShowNumberSystems();
}

void NumberSystemsClock::Timer1_Timer()
{
    ShowNumberSystems();
}

// Changes the check mark alone. The box is filled or emptied by the next tick, so it can lag the
// click by up to a second; the other three handlers work the same way.
void NumberSystemsClock::mnuBinary_Click()
{
    flipChecked(*mnuBinary);
}

void NumberSystemsClock::mnuOctal_Click()
{
    flipChecked(*mnuOctal);
}

void NumberSystemsClock::mnuDecimal_Click()
{
    flipChecked(*mnuDecimal);
}

void NumberSystemsClock::mnuHexadecimal_Click()
{
    flipChecked(*mnuHexadecimal);
}

// The check mark is the only record of whether a box is switched on; no separate flag has to be
// kept in step with it.
void NumberSystemsClock::flipChecked(MenuItem& item)
{
    item.setChecked(!item.checked());
}

// Each box reads the clock while it is built. The designator comes from the
// "AMPM" pattern, so it follows the locale's own AM and PM texts.
void NumberSystemsClock::ShowNumberSystems()
{
    const LocaleService& locale = runtime().platform().locale;

    if (mnuBinary->checked()) {
        const TimeReading t = now();
        // The full hour has no minute bits to show, only "00" and no designator.
        const std::string minutes = t.minute == 0 ? "00" : toBinary(t.minute, 6) + " " + formatTime(t, "AMPM", &locale);
        // Six binary digits hold every minute, as 59 is 111011, and five are more than enough for
        // an hour up to 12, which is 1100.
        txtBinary->setText(toBinary(twelveHourClock(t.hour), 5) + ":" + minutes);
    } else {
        txtBinary->setText("");
    }

    if (mnuDecimal->checked()) {
        const TimeReading t = now();
        // The half of the day is used directly as an index into a table of two, so it must be 0
        // for morning or 1 for afternoon.
        txtDecimal->setBackColor(DecimalBack[halfOfDay(t.hour)]);
        txtDecimal->setText(formatTime(t, "h:mm AMPM", &locale));
    } else {
        // Only the text goes; the background keeps the colour it had last.
        txtDecimal->setText("");
    }

    if (mnuOctal->checked()) {
        const TimeReading t = now();
        // Only the minute is padded. At 10:09 the hour 10 is 12 in octal and the minute 9 is 11,
        // so the box starts with "12:11".
        txtOctal->setText(toOctal(twelveHourClock(t.hour)) + ":" + twoPlaces(toOctal(t.minute)) + " " +
                          formatTime(t, "AMPM", &locale));
    } else {
        txtOctal->setText("");
    }

    if (mnuHexadecimal->checked()) {
        const TimeReading t = now();
        // Built like the octal box: at 9:20 the minute 20 is 14 in hexadecimal, giving "9:14"
        // before the designator.
        txtHexadecimal->setText(toHex(twelveHourClock(t.hour)) + ":" + twoPlaces(toHex(t.minute)) + " " +
                                formatTime(t, "AMPM", &locale));
    } else {
        txtHexadecimal->setText("");
    }

    // Written on every refresh whatever the menu says, so the date moves on at midnight without a
    // check for a new day.
    lblDate->setCaption(locale.longDate(now()));
}

std::unique_ptr<Form> makeNumberSystems(Runtime& runtime)
{
    return std::make_unique<NumberSystemsClock>(runtime);
}

}  // namespace faces
