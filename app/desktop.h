// The desktop `deskt`: the hub from which every scene is opened.
#pragma once

#include "runtime.h"

namespace app {

struct DesktopVars {
    int answer = 0;
};

rt::FormDef desktopForm();

void desktopLoad(rt::Runtime& rt);
void desktopMouseMove(rt::Runtime& rt);
void desktopTaskbar3Click(rt::Runtime& rt);
void desktopImage5DblClick(rt::Runtime& rt);
void desktopImage4DblClick(rt::Runtime& rt);
void desktopRecycleDblClick(rt::Runtime& rt);
void desktopImage3DblClick(rt::Runtime& rt);
void desktopImage2DblClick(rt::Runtime& rt);
void desktopImage1DblClick(rt::Runtime& rt);
void desktopBar1Click(rt::Runtime& rt);

} // namespace app
