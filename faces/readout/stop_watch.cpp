/*
 * Measures the interval between two button presses from their times of day. Start stores and shows
 * its time and clears the previous result; Stop stores its own time, subtracts and fills the three
 * result labels. The labels are part of the calculation: minutes are computed from the seconds
 * caption and hours from the minutes caption, so they must be written in that order. No timer runs
 * in between, and Stop leaves the start time alone, so a second Stop measures from the same start.
 */
#include "stop_watch.h"

#include <array>
#include <cmath>

#include "faces/common_controls.h"
#include "faces/palette.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "surface/core/format.h"

namespace faces {

using namespace surface;
using namespace palette;

namespace {

constexpr int SecondsPerDay = 86400;

// Counts from midnight, 0 to 86399 for a valid time: 01:02:03 gives (60 + 2) * 60 + 3 = 3723.
int secondsOfDay(const TimeOfDay& t)
{
    return (t.hour * 60 + t.minute) * 60 + t.second;
}

// Rounds to a whole number first, so the text carries no decimals and the caller can append its
// own ".0".
std::string integerText(double value)
{
    return std::to_string(std::llround(value));
}

struct TimeBox {
    const char* name;
    Twips top;
    const char* accessibleName;  // nothing on screen names the boxes
};

// The order matters: the constructor takes entry 0 as the start box and entry 1 as the stop box.
constexpr std::array<TimeBox, 2> TimeBoxes = {{{"txtStartTime", 225, "Start time"}, {"txtStopTime", 765, "Stop time"}}};

// One row of the result: the number, right-aligned so that it ends just
// before its caption, and the caption.
struct ResultRow {
    const char* number;
    Twips numberTop;
    const char* caption;
    const char* captionName;
    Rect captionPlace;
};

// Seconds, minutes, hours: the constructor assigns the result labels by position in this table.
constexpr std::array<ResultRow, 3> ResultRows = {{
    {"lblLapseSeconds", 1665, "Seconds (1 to 86,400)", "lblSeconds", {1305, 1755, 1575, 195}},
    {"lblLapseMinutes", 2025, "Minutes (1 to 1,440)", "lblMinutes", {1305, 2115, 1410, 195}},
    {"lblLapseHours", 2385, "Hours (1 to 24)", "lblHours", {1305, 2475, 1050, 195}},
}};
// The number's right edge is 1065 + 150 = 1215, which leaves 90 twips before the captions at 1305.
constexpr Twips NumberLeft = 1065;
constexpr Twips NumberWidth = 150;
constexpr Twips NumberHeight = 360;

}  // namespace

StopWatch::StopWatch(Runtime& runtime)
    : Form(runtime, names::StopWatch,
           {.caption = "  Stop Watch", .clientWidth = 3285, .clientHeight = 2910, .backColor = White})
{
    std::array<TextBox*, 2> boxes{};
    for (std::size_t i = 0; i < TimeBoxes.size(); ++i) {
        TextBox& box = add<TextBox>(TimeBoxes[i].name);
        box.setBounds({285, TimeBoxes[i].top, 2730, 420});
        // The boxes only display; their text is set by the code.
        box.setEnabled(false);
        box.designAlignment(Alignment::Center);
        box.designFont(Font{"MS Sans Serif", 12, true});
        box.designText(TimeBoxes[i].name);
        box.designAccessibleName(TimeBoxes[i].accessibleName);
        boxes[i] = &box;
    }
    txtStartTime = boxes[0];
    txtStopTime = boxes[1];

    auto& start = add<Button>("cmdStart");
    start.setBounds({300, 1260, 990, 300});
    start.designCaption("Start Now");
    start.onClick = [this](int) { cmdStart_Click(); };

    addLogo(*this, "Image1", {1500, 1230, 360, 360});

    auto& stop = add<Button>("cmdStop");
    stop.setBounds({2055, 1275, 930, 300});
    stop.designCaption("Stop Now");
    stop.onClick = [this](int) { cmdStop_Click(); };

    std::array<Label*, 3> numbers{};
    for (std::size_t i = 0; i < ResultRows.size(); ++i) {
        const ResultRow& row = ResultRows[i];
        Label& number = add<Label>(row.number);
        number.setBounds({NumberLeft, row.numberTop, NumberWidth, NumberHeight});
        number.designCaption("0");
        number.designFont(Font{"MS Sans Serif", 13.5, false});
        number.designAlignment(Alignment::Right);
        number.designAutoSize(true);
        number.designBack(White);
        numbers[i] = &number;

        Label& caption = add<Label>(row.captionName);
        caption.setBounds(row.captionPlace);
        caption.designCaption(row.caption);
        caption.designAutoSize(true);
        caption.designBack(White);
    }
    lblLapseSeconds = numbers[0];
    lblLapseMinutes = numbers[1];
    lblLapseHours = numbers[2];

    addMenu("mnuAbout", "&About");
    addMenuBarSwitch(*this);
}

void StopWatch::Load()
{
    // Replaces the design text, which is the control's own name. The result labels keep their
    // design "0" until a button is pressed.
    txtStartTime->setText("");
    txtStopTime->setText("");
}

void StopWatch::cmdStart_Click()
{
    // Clears the old stop time and results so that they never stand beside a new start time.
    txtStopTime->setText("");
    lblLapseSeconds->setCaption("");
    lblLapseMinutes->setCaption("");
    lblLapseHours->setCaption("");

    mStartTime = timeOfDayNow();
    txtStartTime->setText(timeOfDayText(mStartTime));
}

// Each number is read back from the caption written before it, so the hours
// come from the minutes already rounded to one decimal.
void StopWatch::cmdStop_Click()
{
    mStopTime = timeOfDayNow();
    txtStopTime->setText(timeOfDayText(mStopTime));

    lblLapseSeconds->setCaption(std::to_string(secondsOfDay(mStopTime) - secondsOfDay(mStartTime)));
    const double elapsed = readNumber(lblLapseSeconds->caption());
    // A negative difference means midnight was passed. From 23:59:50 to 00:00:10 it is 10 - 86390
    // = -86380, and adding 86400 gives 20. No date is kept, so the result always lies between 0
    // and 86399.
    if (elapsed < 0) lblLapseSeconds->setCaption(integerText(elapsed + SecondsPerDay));
    lblLapseSeconds->setCaption(lblLapseSeconds->caption() + ".0");

    const double seconds = readNumber(lblLapseSeconds->caption());
    // Under one minute the caption stays empty. 5400 seconds give 90.0 minutes, and from those 1.5
    // hours.
    lblLapseMinutes->setCaption(seconds / 60 >= 1 ? formatNumber(seconds / 60, "#.0") : "");

    // Reading the rounded text can tip the test below: 3599 seconds show as 60.0 minutes, so an
    // hour figure appears although a full hour has not passed.
    const double minutes = readNumber(lblLapseMinutes->caption());
    lblLapseHours->setCaption(minutes / 60 >= 1 ? formatNumber(minutes / 60, "#.#") : "");
}

TimeOfDay StopWatch::timeOfDayNow() const
{
    const TimeReading reading = now();
    return {reading.hour, reading.minute, reading.second};
}

std::string StopWatch::timeOfDayText(const TimeOfDay& time) const
{
    // Only the three time fields are filled in; the locale decides how they are written.
    TimeReading reading;
    reading.hour = time.hour;
    reading.minute = time.minute;
    reading.second = time.second;
    return runtime().platform().locale.timeOfDay(reading);
}

std::vector<Variable> StopWatch::variables() const
{
    return {{"mStartTime", mStartTime}, {"mStopTime", mStopTime}};
}

std::unique_ptr<Form> makeStopWatch(Runtime& runtime)
{
    return std::make_unique<StopWatch>(runtime);
}

}  // namespace faces
