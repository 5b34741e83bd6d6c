#pragma once

#include <array>
#include <memory>

#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Parameter clock: hour, minute and second in large, medium and small
// digits, and a frame of sixty squares that fills clockwise as the minute
// passes. Its timer ticks ten times a second.
class ParameterClock : public surface::Form {
public:
    explicit ParameterClock(surface::Runtime& runtime);

    void Load() override;

private:
    void Timer1_Timer();
    void DisplayHour();
    void DisplayMinute();
    void DisplaySecond();

    surface::Label* lblHour = nullptr;
    surface::Label* lblMinute = nullptr;
    surface::Label* lblSecond1 = nullptr;
    std::array<surface::Shape*, 60> shpSecond{};
};

std::unique_ptr<surface::Form> makeParameterClock(surface::Runtime& runtime);

}  // namespace faces
