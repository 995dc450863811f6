// The shut-down sequence: the dialog `shutdown` and the progress window `shutdown2`, whose last
// tick is the one place where the program ends.
#pragma once

#include "runtime.h"

namespace scenes::shutdown {

struct Shutdown2Vars {
    int counter = 0;
};

rt::FormDef shutdownForm();
void shutdownClick(rt::Runtime& rt);
void shutdownCommand1Click(rt::Runtime& rt);

rt::FormDef shutdown2Form();
void shutdown2Load(rt::Runtime& rt);
void shutdown2Timer1Timer(rt::Runtime& rt);

} // namespace scenes::shutdown
