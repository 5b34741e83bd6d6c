/*
 * Shows the time as text in one box and raises a message when that text equals the target typed
 * into the Set Timer dialog. Each tick takes one reading, paints it, then looks the dialog up by
 * name and builds the target from whatever its box holds at that moment. The match is a plain
 * string comparison, so both sides must have the same hh:mm:ss shape. A double click on the box
 * opens the dialog.
 */
#include "simple_clock.h"

#include <array>

#include "faces/common_controls.h"
#include "faces/switch_rows.h"
#include "faces/window_names.h"
#include "set_time_dialog.h"
#include "surface/core/format.h"
#include "target_time.h"

namespace faces {

using namespace surface;

namespace {

constexpr const char* TimePattern = "Hh:mm:ss";

struct CycleColours {
    Colour back;
    Colour fore;
};

// By the second modulo 3: red with white digits, white with black, blue with yellow.
constexpr std::array<CycleColours, 3> TimeColours = {{
    {Colour(0x0000FF), Colour(0xFFFFFF)},
    {Colour(0xFFFFFF), Colour(0x000000)},
    {Colour(0xFF0000), Colour(0x00FFFF)},
}};

}  // namespace

SimpleClock::SimpleClock(Runtime& runtime)
    : Form(runtime, names::SimpleClock, {.caption = "  Simple Military", .clientWidth = 2400, .clientHeight = 750})
{
    addTimer1(*this, 1000, [this] { Timer1_Timer(); });

    txtTime = &add<TextBox>("txtTime");
    txtTime->setBounds({60, 135, 1815, 480});
    txtTime->designAlignment(Alignment::Center);
    txtTime->designFont(Font{"MS Sans Serif", 13.5, true});
    txtTime->designFore(Colour(0x000000));
    txtTime->designBack(colours::Window);
    txtTime->onDblClick = [this](int) { txtTime_DblClick(); };
    txtTime->designAccessibleName("Time");

    addLogo(*this, "Image1", {1980, 195, 345, 360});

    addMenu("mnuAbout", "&About");
    addMenuBarSwitch(*this);
}

void SimpleClock::Load()
{
    // Fills the box before the first tick, which is a second away; the cycling colours start only
    // with that tick.
    txtTime->setText(formatTime(now(), TimePattern));
}

void SimpleClock::Timer1_Timer()
{
    // One reading gives both text and colours, so they cannot disagree across a second's edge.
    // Second 59 gives 59 % 3 = 2, blue, and second 0 gives red, so the cycle runs unbroken through
    // the minute.
    const TimeReading reading = now();
    const std::string text = formatTime(reading, TimePattern);
    const CycleColours& colours = TimeColours[static_cast<std::size_t>(reading.second % 3)];

    txtTime->setBackColor(colours.back);
    txtTime->setText(text);
    txtTime->setForeColor(colours.fore);

    mDisplayedTime = text;
    // "134500" becomes "13:45:00". With the dialog closed the target is "::", which has no digits
    // to match.
    mTargetTime = targetTimeText(setTimeText());

    if (mDisplayedTime != mTargetTime) return;
    // The timers keep ticking while the message is open; the dialog goes only
    // once the user has dismissed it.
    runtime().platform().messages.show("DISPLAYED TIME MATCHES TARGET TIME!", "TIME MATCH", MessageIcon::Information);
    runtime().close(names::SetTime);
}

void SimpleClock::txtTime_DblClick()
{
    runtime().show(names::SetTime);
}

std::string_view SimpleClock::setTimeText() const
{
    const Form* dialog = runtime().find(names::SetTime);
    if (!dialog) return {};
    // The cast gives null for a missing control or one of another type, and both then count as
    // empty text.
    const auto* box = dynamic_cast<const TextBox*>(dialog->find("txtSetTime"));
    return box ? std::string_view(box->text()) : std::string_view();
}

std::vector<Variable> SimpleClock::variables() const
{
    return {{"mDisplayedTime", mDisplayedTime}, {"mTargetTime", mTargetTime}};
}

std::unique_ptr<Form> makeSimpleClock(Runtime& runtime)
{
    return std::make_unique<SimpleClock>(runtime);
}

}  // namespace faces
