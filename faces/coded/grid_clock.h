#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "surface/core/form.h"

namespace faces {

// Sixty grey cells in a zigzag of ten rows: the minute is the run of cells
// shown from the bottom-left, the second one light grey cell, the hour a thick
// frame over one column of one half of the grid.
class GridClock : public surface::Form {
public:
    explicit GridClock(surface::Runtime& runtime);

    std::vector<surface::Variable> variables() const override;

private:
    void DisplayHour();
    void DisplayMinute();
    void DisplaySecond();

    std::array<surface::Shape*, 60> shpMinSec{};
    surface::Shape* shpHour = nullptr;
    surface::Shape* Shape1 = nullptr;
    surface::Shape* Shape2 = nullptr;
    surface::Line* Line1 = nullptr;
    surface::Line* Line2 = nullptr;

    void Timer1_Timer();
    void mnuHairLines_Click();

    std::int16_t mIndex = 0;  // the hour in DisplayHour, the cell index in the other two
    std::int16_t mSec = 0;
};

std::unique_ptr<surface::Form> makeGridClock(surface::Runtime& runtime);

}  // namespace faces
