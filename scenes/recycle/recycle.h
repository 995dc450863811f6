// The recycle-bin scene: `recy`, a bin whose emptying ends in the crash screen `bluescreen`.
#pragma once

#include "runtime.h"

namespace scenes::recycle {

struct RecyVars {
    int counter = 0;
    int answer = 0;
};

rt::FormDef recyForm();
void recyLoad(rt::Runtime& rt);
void recyClick(rt::Runtime& rt);
void recyTimer1Timer(rt::Runtime& rt);

rt::FormDef bluescreenForm();
void bluescreenLoad(rt::Runtime& rt);
void bluescreenKeyUp(rt::Runtime& rt);

} // namespace scenes::recycle
