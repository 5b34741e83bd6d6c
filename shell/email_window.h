#pragma once

#include <memory>

#include "surface/core/form.h"
#include "surface/core/mapi.h"

namespace shell {

// The e-mail contact window: shows the support address, signs on to the
// user's mail system and hands it a new message to that address.
class EmailWindow : public surface::Form {
public:
    explicit EmailWindow(surface::Runtime& runtime);

    surface::Button& cmdCompose;
    surface::Button& cmdClose;
    surface::Label& lblAdress;
    surface::MapiSession mapSess;
    surface::MapiMessages mapMess;

private:
    bool SignOnMail();
    void ComposeMail();
    void cmdCompose_Click();
    void cmdClose_Click();
};

std::unique_ptr<surface::Form> makeEmailWindow(surface::Runtime& runtime);

}  // namespace shell
