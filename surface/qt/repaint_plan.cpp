#include "repaint_plan.h"

#include <algorithm>

namespace surface::qt {

void RepaintPlan::repaint(const QRect& area)
{
    asked_ += area;
}

void RepaintPlan::addStroke(const Line& line, const QRect& area)
{
    const auto it =
        std::find_if(strokes_.begin(), strokes_.end(), [&](const Frame::Stroke& s) { return s.line == &line; });
    if (it != strokes_.end())
        it->area += area;
    else
        strokes_.push_back({&line, QRegion(area)});
}

RepaintPlan::Frame RepaintPlan::take(const QRegion& region,
                                     const std::function<bool(const Line&, const QRegion&)>& aloneThere)
{
    Frame frame;
    std::vector<Frame::Stroke> strokes;
    strokes.swap(strokes_);
    QRegion asked;
    asked.swap(asked_);
    QRegion stroked;
    for (const Frame::Stroke& s : strokes) stroked += s.area;
    if (!(region - asked - stroked).isEmpty()) {
        frame.whole = region;
        return frame;
    }
    // A line drawn alone where an area is painted whole would be drawn twice
    // there; and one no longer alone is painted whole with what lies in front.
    for (Frame::Stroke& s : strokes) {
        s.area = (s.area & region) - asked;
        if (s.area.isEmpty()) continue;
        if (aloneThere(*s.line, s.area))
            frame.strokes.push_back(s);
        else
            asked += s.area;
    }
    frame.whole = region & asked;
    for (Frame::Stroke& s : frame.strokes) s.area -= frame.whole;
    return frame;
}

}  // namespace surface::qt
