// The project description of Morvane: its forms in project order, the start-up form, and the
// one table that binds every handled event to its handler.
#include "project_description.h"

#include "desktop.h"
#include "internet/internet.h"
#include "splash.h"

namespace app {

rt::Project project()
{
    using rt::Event;
    return {
        .forms = {splashForm(), desktopForm(), internet::ie1Form(), internet::ie2Form()},
        .startupForm = "load",
        .bindings = {
            {"load", "Timer1", Event::Timer, splashTimer1},
            {"ie1", "", Event::Load, internet::ie1Load},
            {"ie1", "Timer1", Event::Timer, internet::ie1Timer1Timer},
            {"ie2", "", Event::Load, internet::ie2Load},
            {"ie2", "Timer1", Event::Timer, internet::ie2Timer1Timer},
            {"ie2", "down3", Event::MouseMove, internet::ie2Down3MouseMove},
            {"ie2", "down2", Event::MouseMove, internet::ie2Down2MouseMove},
            {"ie2", "down1", Event::MouseMove, internet::ie2Down1MouseMove},
            {"ie2", "download", Event::MouseMove, internet::ie2DownloadMouseMove},
        },
        .metadata = {.productName = "Morvane", .internalName = "tesvirk", .version = "2.00"},
    };
}

} // namespace app
