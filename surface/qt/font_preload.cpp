#include "font_preload.h"

#include <fontconfig/fontconfig.h>

namespace surface::qt {

// The library loads its configuration once, safely from any thread; the
// toolkit's font database later finds it loaded.
FontPreload::FontPreload() : thread_([] { FcInit(); }) {}

FontPreload::~FontPreload()
{
    thread_.join();
}

}  // namespace surface::qt
