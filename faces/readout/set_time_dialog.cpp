#include "set_time_dialog.h"

#include "faces/window_names.h"

namespace faces {

using namespace surface;

// No close box: Escape closes it as its Close button does.
SetTimeDialog::SetTimeDialog(Runtime& runtime)
    : Form(runtime, names::SetTime,
           {.caption = "  Set Timer",
            .border = BorderStyle::FixedDialog,
            .controlBox = false,
            .showInTaskbar = false,
            .start = StartPosition::CenterOwner,
            .clientWidth = 2265,
            .clientHeight = 1320,
            .backColor = colours::ActiveBorder,
            .tellsTime = false,
            .closesOnEscape = true})
{
    // The labels take the dialog's own background, so they read as part of it
    // rather than as lighter patches on the grey.
    auto& targetLabel = add<Label>("lblTargetTime");
    targetLabel.setBounds({240, 150, 855, 195});
    targetLabel.designCaption("Target Time");
    targetLabel.designAutoSize(true);
    targetLabel.designBack(colours::ActiveBorder);

    txtSetTime = &add<TextBox>("txtSetTime");
    txtSetTime->setBounds({1185, 120, 780, 285});
    txtSetTime->designAlignment(Alignment::Center);
    txtSetTime->designBack(Colour(0xC0FFFF));
    txtSetTime->designLabelledBy(&targetLabel);

    auto& instruction = add<Label>("lblInstruct");
    instruction.setBounds({240, 435, 1785, 405});
    instruction.designCaption("Enter 24-hour format with no punctuation.");
    instruction.designAlignment(Alignment::Center);
    instruction.designWordWrap(true);
    instruction.designBack(colours::ActiveBorder);

    auto& close = add<Button>("cmdClose");
    close.setBounds({750, 1005, 780, 255});
    close.designCaption("&Close");
    close.onClick = [this](int) { cmdClose_Click(); };
}

// Closing drops the typed target; the next opening starts with an empty box.
void SetTimeDialog::cmdClose_Click()
{
    runtime().close(names::SetTime);
}

std::unique_ptr<Form> makeSetTimeDialog(Runtime& runtime)
{
    return std::make_unique<SetTimeDialog>(runtime);
}

}  // namespace faces
