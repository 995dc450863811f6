// The shut-down dialog `shutdown`: a picture with three painted buttons that all confirm, and
// one real push button that cancels.
#include "shutdown.h"

namespace scenes::shutdown {

rt::FormDef shutdownForm()
{
    using namespace rt;
    return {
        .name = "shutdown",
        .caption = "Shutdown1",
        .width = 4650,
        .height = 2985,
        .startUpPosition = StartUpPosition::CenterScreen,
        .picture = "shutdown/shutdown.bmp",
        .controls = {
            CommandButtonDef{.name = "Command1", .left = 3240, .top = 2520, .width = 1095, .height = 255,
                             .caption = "Abbrechen", .tabIndex = 0},
        },
    };
}

// The event carries no position: every place but Command1 confirms alike.
void shutdownClick(rt::Runtime& rt)
{
    rt.form("shutdown2").show();
    rt.form("shutdown").unload();
}

void shutdownCommand1Click(rt::Runtime& rt) { rt.form("shutdown").unload(); }

} // namespace scenes::shutdown
