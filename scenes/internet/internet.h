// The internet prank: a dial-up window that "connects" for ten seconds, then a browser window that
// downloads a photo, loads a failing update and offers a download link that flees the pointer.
#pragma once

#include "runtime.h"

namespace scenes::internet {

struct DialUpVars {
    int counter = 0;
};

struct BrowserVars {
    int counter = 0;
    int blink = 0;
    int answer = 0;
};

rt::FormDef ie1Form();
void ie1Load(rt::Runtime& rt);
void ie1Timer1Timer(rt::Runtime& rt);

rt::FormDef ie2Form();
void ie2Load(rt::Runtime& rt);
void ie2Timer1Timer(rt::Runtime& rt);
void ie2Down3MouseMove(rt::Runtime& rt);
void ie2Down2MouseMove(rt::Runtime& rt);
void ie2Down1MouseMove(rt::Runtime& rt);
void ie2DownloadMouseMove(rt::Runtime& rt);

} // namespace scenes::internet
