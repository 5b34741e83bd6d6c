#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "faces/colour/minute_ring.h"
#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Color clock: a fan of sixty coloured second rays that fills clockwise
// over the minute, a ring of white minute blocks that empties over the hour,
// and a red, enlarged hour marker.
class ColorClock : public surface::Form {
public:
    explicit ColorClock(surface::Runtime& runtime);

    void Load() override;
    std::vector<surface::Variable> variables() const override;

private:
    void Timer1_Timer();
    void mnuShowDigital_Click();

    std::array<surface::Line*, minute_ring::Count> lnSec{};
    minute_ring::Blocks shpMinBlock{};
    surface::Shape* shpCenter = nullptr;
    surface::Picture* Image1 = nullptr;
    surface::Picture* Image2 = nullptr;
    surface::Label* lblDigital = nullptr;
    surface::Timer* timer1 = nullptr;
    std::int16_t mLastHour = 0;

private:
    void addDialControls();
};

std::unique_ptr<surface::Form> makeColorClock(surface::Runtime& runtime);

// Where the dial's elements lie, in twips.
namespace color_dial {
inline constexpr surface::Point RayCentre{3810, 3675};
inline constexpr double RayLength = 2890;
inline constexpr surface::Point BlockRingCentre{3825, 3708};
inline constexpr double BlockRingRadius = 3196;
inline constexpr surface::Twips BlockSize = 345;
inline constexpr surface::Twips MarkerSize = 500;        // the current hour's block
inline constexpr surface::Twips FormerMarkerSize = 350;  // a block that has been the marker
inline constexpr int RayWidth = 15;                      // pixels

// The colour of each second's ray, second 0 first.
extern const std::array<std::uint32_t, minute_ring::Count> RayColours;
}  // namespace color_dial

}  // namespace faces
