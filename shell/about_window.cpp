/*
 * Builds the About window: three centred texts, whose wording comes from the settings, above a
 * Close button. The button closes the window through the runtime by its name, and Escape is
 * enabled as a second way out. The class is local to this source, so callers get it only as a Form
 * from the factory.
 */
#include "about_window.h"

#include "settings.h"
#include "surface/core/runtime.h"
#include "window_names.h"

namespace shell {

using namespace surface;

namespace {

class AboutWindow : public Form {
public:
    explicit AboutWindow(Runtime& runtime);

private:
    void cmdClose_Click() { runtime().close(names::About); }
};

AboutWindow::AboutWindow(Runtime& runtime)
    : Form(runtime, names::About,
           {.caption = " About Kestrin Darudorazer Clock",
            .clientWidth = 3255,
            .clientHeight = 2820,
            .tellsTime = false,
            .closesOnEscape = true})
{
    // The controls are created from the bottom of the window upwards.
    auto& close = add<Button>("cmdClose");
    close.setBounds({1290, 2355, 615, 255});
    close.designCaption("Close");
    close.designGraphical(true);
    close.designBack(Colour(0xC0E0FF));
    close.onClick = [this](int) { cmdClose_Click(); };

    auto& rights = add<Label>("lblRights");
    rights.setBounds({855, 2055, 1605, 195});
    rights.designCaption(settings::AboutRights);
    rights.designAutoSize(true);
    // Sized to its text about the middle of its box, which is the middle of the window.
    rights.designAlignment(Alignment::Center);

    auto& authorship = add<Label>("lblMarlixclock2");
    // Wrapped text has to fit its fixed box. The distribution box ends at 180 + 1050 = 1230, just
    // 30 twips above this one, so making it taller means moving the boxes below.
    authorship.setBounds({240, 1260, 2925, 615});
    authorship.designCaption(settings::AboutAuthorship);
    authorship.designAlignment(Alignment::Center);
    authorship.designWordWrap(true);

    auto& distribution = add<Label>("lblMarlixclock");
    distribution.setBounds({180, 180, 2895, 1050});
    distribution.designCaption(settings::AboutDistribution);
    distribution.designAlignment(Alignment::Center);
    distribution.designWordWrap(true);
}

}  // namespace

std::unique_ptr<Form> makeAboutWindow(Runtime& runtime)
{
    return std::make_unique<AboutWindow>(runtime);
}

}  // namespace shell
