// The start-up splash `load`: a loading picture whose progress line grows, then the desktop.
#pragma once

#include "runtime.h"

namespace app {

struct SplashVars {
    int counter = 0;
};

rt::FormDef splashForm();
void splashTimer1(rt::Runtime& rt);

} // namespace app
