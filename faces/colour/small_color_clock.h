#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "faces/colour/minute_ring.h"
#include "surface/core/form.h"
#include "surface/core/runtime.h"

namespace faces {

// The Small Color clock: one oval disc that takes a new colour every second,
// inside an elliptic ring of small white minute blocks that empties over the
// hour, with a red hour marker.
class SmallColorClock : public surface::Form {
public:
    explicit SmallColorClock(surface::Runtime& runtime);

    void Load() override;
    std::vector<surface::Variable> variables() const override;

private:
    void Timer1_Timer();
    void mnuShowDigital_Click();

    surface::Shape* shpSec = nullptr;
    minute_ring::Blocks shpMinBlock{};
    surface::Picture* Image1 = nullptr;
    surface::Picture* Image2 = nullptr;
    surface::Label* lblDigital = nullptr;
    surface::Timer* timer1 = nullptr;
    std::int16_t mLastHour = 0;
};

std::unique_ptr<surface::Form> makeSmallColorClock(surface::Runtime& runtime);

// Where the dial's elements lie, in twips.
namespace small_color_dial {
inline constexpr minute_ring::Ring BlockRing{{1748, 1840}, 1450, 1565};
inline constexpr surface::Twips BlockSize = 210;

// The disc's colour at each second, second 0 first.
extern const std::array<std::uint32_t, minute_ring::Count> DiscColours;
}  // namespace small_color_dial

}  // namespace faces
