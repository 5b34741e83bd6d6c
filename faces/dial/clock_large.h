#pragma once

#include <array>
#include <memory>

#include "surface/core/common_dialog.h"
#include "surface/core/form.h"

namespace faces {

// The Large clock, the hub face: twelve hour discs round a brushed-metal
// dial, sixty minute dots inside them and sixty second dots innermost, with
// the maker's round logo in the centre. Its menu bar reaches every other face.
// The dots' visibility and every fill colour are its whole state: each
// procedure reads the clock afresh and works on what the controls hold.
class ClockLarge : public surface::Form {
public:
    explicit ClockLarge(surface::Runtime& runtime);

    void Load() override;

private:
    void addControls();
    void addMenus();

    void Timer1_Timer();
    void mnuNumDisp_Click();  // the numbers toggle
    void lblNum_Click(int index);
    void mnuHelp_Click();

    void ResetDialColours();
    void ShowHourDiscs();
    void ShowMinuteDots();
    void ShowSecondDots();

    // Sets disc k's fill and gives its number label the same background.
    void setDisc(int k, surface::Colour colour);

    surface::CommonDialog CommonDialog1{*this};
    surface::Timer* Timer1 = nullptr;
    surface::Picture* Image1 = nullptr;
    surface::Picture* Image2 = nullptr;
    std::array<surface::Shape*, 60> shpSec{};
    std::array<surface::Shape*, 60> shpMinute{};
    std::array<surface::Shape*, 12> shpHour{};
    std::array<surface::Label*, 12> lblNum{};
};

std::unique_ptr<surface::Form> makeClockLarge(surface::Runtime& runtime);

}  // namespace faces
