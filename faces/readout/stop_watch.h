#pragma once

#include <memory>

#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Stop Watch: "Start Now" and "Stop Now" take the time of day to the
// whole second; the interval between them is shown in seconds, minutes and
// hours. An interval across midnight runs into the next day.
class StopWatch : public surface::Form {
public:
    explicit StopWatch(surface::Runtime& runtime);

    void Load() override;
    std::vector<surface::Variable> variables() const override;

private:
    void cmdStart_Click();
    void cmdStop_Click();
    // The time of day now, cut to the whole second, without a date.
    surface::TimeOfDay timeOfDayNow() const;
    std::string timeOfDayText(const surface::TimeOfDay& time) const;

    surface::TextBox* txtStartTime = nullptr;
    surface::TextBox* txtStopTime = nullptr;
    surface::Label* lblLapseSeconds = nullptr;
    surface::Label* lblLapseMinutes = nullptr;
    surface::Label* lblLapseHours = nullptr;

    surface::TimeOfDay mStartTime;
    surface::TimeOfDay mStopTime;
};

std::unique_ptr<surface::Form> makeStopWatch(surface::Runtime& runtime);

}  // namespace faces
