// The project description of Morvane: its forms in project order, the start-up form, and the
// one table that binds every handled event to its handler.
#include "project_description.h"

#include "desktop.h"
#include "recycle/recycle.h"
#include "splash.h"

namespace app {

rt::Project project()
{
    using rt::Event;
    return {
        .forms = {splashForm(), desktopForm(), recyForm(), bluescreenForm()},
        .startupForm = "load",
        .bindings = {
            {"load", "Timer1", Event::Timer, splashTimer1},
            {"recy", "", Event::Load, recyLoad},
            {"recy", "", Event::Click, recyClick},
            {"recy", "Timer1", Event::Timer, recyTimer1Timer},
            {"bluescreen", "", Event::Load, bluescreenLoad},
            {"bluescreen", "", Event::KeyUp, bluescreenKeyUp},
        },
        .metadata = {.productName = "Morvane", .internalName = "tesvirk", .version = "2.00"},
    };
}

} // namespace app
