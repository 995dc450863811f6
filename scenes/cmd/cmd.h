// The command-prompt prank `cmd`: a black full-screen prompt on which every key release types
// the next step of a format command, ending in a fatal error and, at the 13th key, the way out.
#pragma once

#include "runtime.h"

namespace scenes::cmd {

struct CmdVars {
    int blink = 0;
    int keycount = 0;
};

rt::FormDef cmdForm();
void cmdFormLoad(rt::Runtime& rt);
void cmdFormUnload(rt::Runtime& rt);
void cmdFormKeyUp(rt::Runtime& rt);
void cmdTimer2Timer(rt::Runtime& rt);
void cmdTimer1Timer(rt::Runtime& rt);

} // namespace scenes::cmd
