#pragma once

#include <memory>

#include "surface/core/form.h"

namespace faces {

// The hour and minute on a 12-hour clock written in binary, octal, decimal and
// hexadecimal, each box switched on or off from the Display menu, with
// today's long date under them.
class NumberSystemsClock : public surface::Form {
public:
    explicit NumberSystemsClock(surface::Runtime& runtime);

    void Load() override;

private:
    surface::TextBox* txtBinary = nullptr;
    surface::TextBox* txtOctal = nullptr;
    surface::TextBox* txtDecimal = nullptr;
    surface::TextBox* txtHexadecimal = nullptr;
    surface::Label* lblDate = nullptr;

    void Timer1_Timer();
    void mnuBinary_Click();
    void mnuOctal_Click();
    void mnuDecimal_Click();
    void mnuHexadecimal_Click();
    void ShowNumberSystems();
    static void flipChecked(surface::MenuItem& item);

    surface::MenuItem* mnuBinary = nullptr;
    surface::MenuItem* mnuOctal = nullptr;
    surface::MenuItem* mnuDecimal = nullptr;
    surface::MenuItem* mnuHexadecimal = nullptr;
};

std::unique_ptr<surface::Form> makeNumberSystems(surface::Runtime& runtime);

}  // namespace faces
