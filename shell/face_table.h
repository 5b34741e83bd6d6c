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

}  // namespace shell
