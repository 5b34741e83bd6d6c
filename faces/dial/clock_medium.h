#pragma once

#include <array>
#include <memory>

#include "hour_display.h"
#include "surface/core/common_dialog.h"
#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Medium clock: a dial of twelve hour discs and, inside them, twelve
// minute discs at the five-minute places, with numbers that can be shown
// over both rings.
class ClockMedium : public surface::Form {
public:
    explicit ClockMedium(surface::Runtime& runtime);

    void Load() override;
    std::vector<surface::Variable> variables() const override;

private:
    // Shows or hides the hour and minute numbers, each on its disc's colour.
    void ToggleNumbers();

    DiscRing shpHour{};
    DiscRing shpMin{};
    DiscRing shpHalf{};
    std::array<surface::Label*, 12> lblNum{};
    std::array<surface::Label*, 12> lblMinNum{};
    surface::Picture* Picture1 = nullptr;
    surface::Picture* Image1 = nullptr;
    surface::Timer* Timer1 = nullptr;

    void Timer1_Timer();
    void SyncHourNumberColours();
    void ShowMinuteDiscs();
    void mnuNumDisp_Click();
    void lblNum_Click(int index);
    void lblMinNum_Click(int index);
    void mnuHelp_Click();
    void buildMenus();

    surface::CommonDialog CommonDialog1{*this};
    bool mShowNumbers = false;
};

std::unique_ptr<surface::Form> makeClockMedium(surface::Runtime& runtime);

}  // namespace faces
