// The project description of Morvane: its forms in project order, the start-up form, and the
// one table that binds every handled event to its handler.
#include "project_description.h"

#include "desktop.h"
#include "splash.h"
#include "word/word.h"

namespace app {

rt::Project project()
{
    using rt::Event;
    return {
        .forms = {splashForm(), desktopForm(), word::word1Form(), word::word2Form()},
        .startupForm = "load",
        .bindings = {
            {"load", "Timer1", Event::Timer, splashTimer1},
            {"word1", "Timer1", Event::Timer, word::word1Timer1Timer},
            {"word2", "", Event::Load, word::word2Load},
            {"word2", "Timer4", Event::Timer, word::word2Timer4Timer},
            {"word2", "Timer3", Event::Timer, word::word2Timer3Timer},
            {"word2", "Timer2", Event::Timer, word::word2Timer2Timer},
            {"word2", "Timer1", Event::Timer, word::word2Timer1Timer},
            {"word2", "Text1", Event::KeyUp, word::word2Text1KeyUp},
        },
        .metadata = {.productName = "Morvane", .internalName = "tesvirk", .version = "2.00"},
    };
}

} // namespace app
