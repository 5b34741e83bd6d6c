#pragma once

#include <QRect>
#include <QRegion>
#include <functional>
#include <vector>

#include "surface/core/controls.h"

namespace surface::qt {

// What a canvas was asked to repaint since its last frame, and how the frame
// paints it. Most areas are painted whole: the back colour, then every
// control there, back to front. But where a line has just come and nothing
// shown lies in front of it, the frame draws that line alone over what is on
// screen already: one stroke instead of everything it crosses (a new ray of a
// fan instead of the fan).
class RepaintPlan {
public:
    void repaint(const QRect& area);
    void addStroke(const Line& line, const QRect& area);

    struct Frame {
        QRegion whole;  // painted whole
        struct Stroke {
            const Line* line;
            QRegion area;  // where the line alone is drawn
        };
        // Where one of these overlaps another, the one behind would have the
        // other in front of it there, so it is never alone.
        std::vector<Stroke> strokes;
    };
    // How to paint `region`, the toolkit's area for this frame, and a fresh
    // start for the next. Anything the frame holds that was not asked for
    // (a window exposed or resized, its first frame) is not on screen yet, so
    // then the frame is painted whole. `aloneThere` tells whether a line may
    // still be drawn alone over an area, as the form stands now.
    Frame take(const QRegion& region, const std::function<bool(const Line&, const QRegion&)>& aloneThere);

private:
    QRegion asked_;
    std::vector<Frame::Stroke> strokes_;
};

}  // namespace surface::qt
