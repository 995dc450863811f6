// The project description of Morvane: its forms in project order, the start-up form, and the
// one table that binds every handled event to its handler.
#include "project_description.h"

#include "cmd/cmd.h"
#include "desktop.h"
#include "splash.h"

namespace app {

rt::Project project()
{
    using rt::Event;
    return {
        .forms = {
            splashForm(),
            desktopForm(),
            cmdForm(),
        },
        .startupForm = "load",
        .bindings = {
            {"load", "Timer1", Event::Timer, splashTimer1},
            {"cmd", "", Event::Load, cmdFormLoad},
            {"cmd", "", Event::Unload, cmdFormUnload},
            {"cmd", "", Event::KeyUp, cmdFormKeyUp},
            {"cmd", "Timer2", Event::Timer, cmdTimer2Timer},
            {"cmd", "Timer1", Event::Timer, cmdTimer1Timer},
        },
        .metadata = {.productName = "Morvane", .internalName = "tesvirk", .version = "2.00"},
    };
}

} // namespace app
