// The start-up splash `load`. Hidden after the hand-over, it never unloads and its timer goes on
// showing the desktop every 188 ticks, which changes nothing.
#include "splash.h"

namespace app {

// The progress image is defined at full width, 4665, but the first tick already sets it to 25, so
// it grows from the left up to 4700, just past the form's 4650.
rt::FormDef splashForm()
{
    using namespace rt;
    return {
        .name = "load",
        .caption = "Morvane loading...",
        .width = 4650,
        .height = 2925,
        .startUpPosition = StartUpPosition::CenterScreen,
        .picture = "load/splash.bmp",
        .mousePointer = MousePointer::Hourglass,
        .controls = {
            TimerDef{.name = "Timer1", .interval = 15},
            LabelDef{.name = "Label2", .left = 120, .top = 2400, .width = 4455, .height = 495,
                     .caption = "Alle im Programm vorkommenden eingetragenen Markennamen und Symbole sind als solche anzusehen.",
                     .backStyle = BackStyle::Transparent},
            ImageDef{.name = "progress", .left = 0, .top = 2280, .width = 4665, .height = 30,
                     .picture = "load/progress.bmp"},
            LabelDef{.name = "Label1", .left = 240, .top = 240, .width = 3135, .height = 255,
                     .caption = "Morvane wird geladen...",
                     .font = Font{.name = "Arial", .size = 11.25f, .bold = true},
                     .foreColor = 0xFFFFFF,
                     .backStyle = BackStyle::Transparent},
        },
        .variables = SplashVars{},
    };
}

void splashTimer1(rt::Runtime& rt)
{
    rt::Form& load = rt.form("load");
    int& counter = load.vars<SplashVars>().counter;
    // Steps of 25 reach 4700 exactly on tick 188 (188 × 25), 2820 ms at an interval of 15. The
    // test is for equality, so a step that does not divide 4700 would never hand over.
    counter += 25;
    load["progress"].setWidth(rt::Twips(counter));
    if (counter == 4700) {
        counter = 0;
        rt.form("deskt").show();
        load.hide();
    }
}

} // namespace app
