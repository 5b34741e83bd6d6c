#pragma once

#include <array>
#include <memory>

#include "surface/core/form.h"

namespace faces {

// A borderless strip laid out like a keyboard: twelve hour bars with their
// numbers and AM/PM tags, sixty minute bars and sixty second dots. Each tick
// lights the current hour and every minute and second up to now in the
// half-day colour; what is lit stays lit until the top of the hour (bars) or
// of the minute (dots).
class KeyBoardClock : public surface::Form {
public:
    explicit KeyBoardClock(surface::Runtime& runtime);

private:
    std::array<surface::Shape*, 12> shpHour{};
    std::array<surface::Label*, 12> lblHour{};
    std::array<surface::Label*, 12> lblAmPm{};
    std::array<surface::Shape*, 60> shpMinute{};
    std::array<surface::Shape*, 60> shpSecond{};
    std::array<surface::Label*, 60> lblMinute{};

    // One tick works from a single reading of the clock, handed to each step.
    void Timer1_Timer();
    // Sets the AM/PM tags and marks the current hour.
    void DisplayHour(const surface::TimeReading& t);
    void FillMinuteBars(const surface::TimeReading& t);
    void FillSecondDots(const surface::TimeReading& t);
    void ResetHourAndMinuteBars();
    void ResetSecondDots();
    void mnuShow_Click();
};

std::unique_ptr<surface::Form> makeKeyBoardClock(surface::Runtime& runtime);

}  // namespace faces
