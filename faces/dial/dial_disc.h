#pragma once

#include "surface/core/form.h"

namespace faces {

// A designed top-left corner, in twips.
struct Place {
    surface::Twips left;
    surface::Twips top;
};

// Adds member `index` of the disc array `name`: a filled circle without a
// border, `width` by `height` twips at `at`.
inline surface::Shape& addDisc(surface::Form& form, const char* name, int index, Place at, surface::Twips width,
                               surface::Twips height, surface::Colour fill)
{
    auto& disc = form.add<surface::Shape>(name, index);
    disc.setBounds({at.left, at.top, width, height});
    disc.designSolid(surface::ShapeKind::Circle, fill);
    return disc;
}

}  // namespace faces
