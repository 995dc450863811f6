// The desktop `deskt`: navy, maximised over the whole screen.
#include "desktop.h"

namespace app {

rt::FormDef desktopForm()
{
    using namespace rt;
    return {
        .name = "deskt",
        .caption = "Desktop",
        .width = 10560,
        .height = 8490,
        .startUpPosition = StartUpPosition::WindowsDefault,
        .windowState = WindowState::Maximized,
        .backColor = 0x800000,
        .variables = DesktopVars{},
    };
}

} // namespace app
