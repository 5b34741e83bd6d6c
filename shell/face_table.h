#pragma once

#include <memory>
#include <string>
#include <vector>

#include "surface/core/form.h"

namespace shell {

using FormFactory = std::unique_ptr<surface::Form> (*)(surface::Runtime&);

struct FaceTableRow {
    const char* name;
    FormFactory make;
};

// Every window of the program and how it is made.
const std::vector<FaceTableRow>& faceTable();

// A stand-in for a face not yet built: its designed window and menu bar.
std::unique_ptr<surface::Form> makePlaceholder(surface::Runtime& runtime, const std::string& name);

}  // namespace shell
