// The desktop `deskt`: the hub from which every scene is opened.
#pragma once

#include "runtime.h"

namespace app {

struct DesktopVars {
    int answer = 0;
};

rt::FormDef desktopForm();

} // namespace app
