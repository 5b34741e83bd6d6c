#pragma once

#include <array>
#include <memory>

#include "hour_display.h"
#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Small clock: a small dial of hour discs, minute discs and half dots
// on the dial picture, with a digital box that shows when the window opened.
class ClockSmall : public surface::Form {
public:
    explicit ClockSmall(surface::Runtime& runtime);

    void Load() override;

private:
    DiscRing shpHour{};
    DiscRing shpMin{};
    DiscRing shpHalf{};
    surface::TextBox* txtTime = nullptr;
    surface::Picture* Image1 = nullptr;
    surface::Picture* Image2 = nullptr;
    surface::Picture* dial = nullptr;  // the window's background picture
    surface::Timer* Timer1 = nullptr;

    void Timer1_Timer();
    void ShowMinuteDiscs();
    void ShowHalfDots();
    void mnuShowNumbers_Click();
    void buildMenus();
};

std::unique_ptr<surface::Form> makeClockSmall(surface::Runtime& runtime);

}  // namespace faces
