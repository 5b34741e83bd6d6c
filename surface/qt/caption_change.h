#pragma once

#include <QRectF>
#include <optional>
#include <string>

#include "surface/core/controls.h"

namespace surface::qt {

// A label as it was drawn: what a change is measured against.
struct DrawnLabel {
    std::string caption;
    // All else that decides how the caption looks and where it stands.
    struct Look {
        Font font;
        Colour fore;
        Colour back;
        Alignment alignment;
        bool transparent;
        bool wordWrap;
        bool shown;
        Rect bounds;
        QRectF area;  // where its caption was drawn
        bool operator==(const Look&) const = default;
    } look;

    static DrawnLabel of(const Label& label);
};

// Where a label that was drawn as `before` must be repainted when only its
// caption changed and the characters that stayed keep their places (one
// line, as wide as before): the characters that changed, their ink old and
// new. None where the whole label is repainted. A clock's "37" becoming "38"
// repaints the "8" alone.
std::optional<QRectF> changedCharacters(const Label& label, const DrawnLabel& before);

}  // namespace surface::qt
