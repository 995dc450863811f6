// The word-processor prank: the splash `word1`, then the document `word2`, in which nine key
// releases uncover a sentence, three message boxes object to it, a bomb grows and a cover flashes.
#pragma once

#include "runtime.h"

namespace scenes::word {

struct Word2Vars {
    int keycount = 0;
    int blink = 0;
};

rt::FormDef word1Form();
void word1Timer1Timer(rt::Runtime& rt);

rt::FormDef word2Form();
void word2Load(rt::Runtime& rt);
void word2Timer4Timer(rt::Runtime& rt);
void word2Timer3Timer(rt::Runtime& rt);
void word2Timer2Timer(rt::Runtime& rt);
void word2Timer1Timer(rt::Runtime& rt);
void word2Text1KeyUp(rt::Runtime& rt);

} // namespace scenes::word
