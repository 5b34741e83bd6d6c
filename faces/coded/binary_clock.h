#pragma once

#include <array>
#include <memory>
#include <string>

#include "surface/core/form.h"

namespace faces {

// The time as three rows of binary lamps: five for the hour on a 12-hour
// count, six each for the minute and the second. The colour of the lit lamps
// tells the half of the day; a hidden label can show the time as digits.
class BinaryClock : public surface::Form {
public:
    explicit BinaryClock(surface::Runtime& runtime);

    std::vector<surface::Variable> variables() const override;

private:
    std::array<surface::Shape*, 5> shpHour{};
    std::array<surface::Shape*, 6> shpMinute{};
    std::array<surface::Shape*, 6> shpSecond{};
    surface::Label* lblDigital = nullptr;

    void Timer1_Timer();
    void ShowHourBits();
    void ShowMinuteBits();
    void ShowSecondBits();
    void mnuShowDigital_Click();
    // The lit colour for the minute and second lamps, taken from the hour read at this tick.
    surface::Colour litColourFromHour() const;

    // The values read at the last tick, as decimal text.
    std::string mHour;
    std::string mMinute;
    std::string mSecond;
};

std::unique_ptr<surface::Form> makeBinary(surface::Runtime& runtime);

}  // namespace faces
