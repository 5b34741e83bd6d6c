/*
 * Passes the chosen help file and command to the platform's help service.
 */
#include "common_dialog.h"

#include "form.h"
#include "runtime.h"

namespace surface {

void CommonDialog::ShowHelp() const
{
    form_.runtime().platform().help.showHelp(HelpFile, HelpCommand);
}

}  // namespace surface
