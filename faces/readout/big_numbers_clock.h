#pragma once

#include <memory>

#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Big Numbers clock: hour, minute, second and AM or PM as four large
// numerals on the 12-hour clock, side by side without separators.
class BigNumbersClock : public surface::Form {
public:
    explicit BigNumbersClock(surface::Runtime& runtime);

private:
    void Timer1_Timer();
    void ShowHourNumber();
    void ShowMinuteNumber();
    void ShowSecondNumber();

    surface::Label* lblHour = nullptr;
    surface::Label* lblMinute = nullptr;
    surface::Label* lblSecond = nullptr;
    surface::Label* lblAMPM = nullptr;
    // The one reading of the current tick, shared by the three procedures.
    surface::TimeReading reading_;
};

std::unique_ptr<surface::Form> makeBigNumbersClock(surface::Runtime& runtime);

}  // namespace faces
