// The project description of Morvane: its forms in project order, the start-up form, and the
// one table that binds every handled event to its handler.
#include "project_description.h"

#include "desktop.h"
#include "splash.h"

namespace app {

rt::Project project()
{
    using rt::Event;
    return {
        .forms = {splashForm(), desktopForm()},
        .startupForm = "load",
        .bindings = {
            {"load", "Timer1", Event::Timer, splashTimer1},
        },
        .metadata = {.productName = "Morvane", .internalName = "tesvirk", .version = "2.00", .icon = "load/tesvirk.ico"},
    };
}

} // namespace app
