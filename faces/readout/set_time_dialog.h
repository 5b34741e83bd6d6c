#pragma once

#include <memory>

#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Set Timer dialog of the Simple Military clock. It holds the target in
// its box and checks nothing; the clock reads the box at each tick.
class SetTimeDialog : public surface::Form {
public:
    explicit SetTimeDialog(surface::Runtime& runtime);

private:
    void cmdClose_Click();

    surface::TextBox* txtSetTime = nullptr;
};

std::unique_ptr<surface::Form> makeSetTimeDialog(surface::Runtime& runtime);

}  // namespace faces
