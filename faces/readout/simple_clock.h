#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Simple Military clock: the 24-hour time in one box whose colours cycle
// red, white and blue with the seconds, and an alarm for the target time
// typed into the Set Timer dialog.
class SimpleClock : public surface::Form {
public:
    explicit SimpleClock(surface::Runtime& runtime);

    void Load() override;
    std::vector<surface::Variable> variables() const override;

private:
    void Timer1_Timer();
    void txtTime_DblClick();
    // The text of the Set Timer box, empty while the dialog is not open.
    std::string_view setTimeText() const;

    surface::TextBox* txtTime = nullptr;
    std::string mDisplayedTime;
    std::string mTargetTime;
};

std::unique_ptr<surface::Form> makeSimpleClock(surface::Runtime& runtime);

}  // namespace faces
