#include "about_window.h"

#include "settings.h"
#include "surface/core/runtime.h"
#include "window_names.h"

namespace shell {

using namespace surface;

std::unique_ptr<Form> makeAboutWindow(Runtime& runtime)
{
    auto form = std::make_unique<Form>(runtime, names::About);
    form->design.caption = " About Kestrin Darudorazer Clock";
    form->design.border = BorderStyle::FixedSingle;
    form->design.clientWidth = 3255;
    form->design.clientHeight = 2820;
    form->design.tellsTime = false;
    form->design.closesOnEscape = true;

    auto& close = form->add<Button>("cmdClose");
    close.setBounds({1290, 2355, 615, 255});
    close.caption = "Close";
    close.graphical = true;
    close.backColor = Colour(0xC0E0FF);
    close.onClick = [&runtime](int) { runtime.close(names::About); };

    auto& rights = form->add<Label>("lblRights");
    rights.setBounds({855, 2055, 1605, 195});
    rights.designCaption(settings::AboutRights);
    rights.autoSize = true;
    // Sized to its text about the middle of its box, which is the middle of the window.
    rights.alignment = Alignment::Center;

    auto& authorship = form->add<Label>("lblMarlixclock2");
    authorship.setBounds({240, 1260, 2925, 615});
    authorship.designCaption(settings::AboutAuthorship);
    authorship.alignment = Alignment::Center;
    authorship.wordWrap = true;

    auto& distribution = form->add<Label>("lblMarlixclock");
    distribution.setBounds({180, 180, 2895, 1050});
    distribution.designCaption(settings::AboutDistribution);
    distribution.alignment = Alignment::Center;
    distribution.wordWrap = true;
    return form;
}

}  // namespace shell
