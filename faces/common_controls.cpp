/*
 * Creates the timer and logo controls for a face; the form is asked to add each one, and the
 * caller gets a reference for further settings.
 */
#include "common_controls.h"

namespace faces {

using namespace surface;

Timer& addTimer1(Form& form, int intervalMs, std::function<void()> onTimer)
{
    Timer& timer = form.add<Timer>("Timer1");
    timer.designInterval(intervalMs);
    timer.onTimer = std::move(onTimer);
    return timer;
}

Picture& addLogo(Form& form, const char* name, Rect place, const char* image)
{
    Picture& logo = form.add<Picture>(name);
    logo.setBounds(place);
    logo.designImage(image);
    logo.designStretch(true);
    return logo;
}

}  // namespace faces
