// The splash `word1`: stands for one interval of its timer, then hands over to the document.
#include "word.h"

namespace scenes::word {

rt::FormDef word1Form()
{
    using namespace rt;
    return {
        .name = "word1",
        .caption = "Word 1",
        .width = 5985,
        .height = 4740,
        .startUpPosition = StartUpPosition::CenterScreen,
        .picture = "word1/word1.gif",
        .mousePointer = MousePointer::Hourglass,
        .controls = {
            TimerDef{.name = "Timer1", .interval = 3000},
        },
    };
}

void word1Timer1Timer(rt::Runtime& rt)
{
    rt.form("word2").show();
    rt.form("word1").unload();
}

} // namespace scenes::word
