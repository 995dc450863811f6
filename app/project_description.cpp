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
            {"deskt", "", Event::Load, desktopLoad},
            {"deskt", "", Event::MouseMove, desktopMouseMove},
            {"deskt", "taskbar3", Event::Click, desktopTaskbar3Click},
            {"deskt", "Image5", Event::DblClick, desktopImage5DblClick},
            {"deskt", "Image4", Event::DblClick, desktopImage4DblClick},
            {"deskt", "recycle", Event::DblClick, desktopRecycleDblClick},
            {"deskt", "Image3", Event::DblClick, desktopImage3DblClick},
            {"deskt", "Image2", Event::DblClick, desktopImage2DblClick},
            {"deskt", "Image1", Event::DblClick, desktopImage1DblClick},
            {"deskt", "bar1", Event::Click, desktopBar1Click},
        },
        .metadata = {.productName = "Morvane", .internalName = "tesvirk", .version = "2.00"},
    };
}

} // namespace app
