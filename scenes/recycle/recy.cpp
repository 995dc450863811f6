// The recycle-bin window `recy`: one picture of a file manager on the bin. A click anywhere covers
// the files, and four ticks later the crash screen takes over.
#include "recycle.h"

namespace scenes::recycle {

rt::FormDef recyForm()
{
    using namespace rt;
    return {
        .name = "recy",
        .caption = "Papierkorb",
        .left = 3540,
        .top = 3435,
        .width = 10005,
        .height = 7200,
        .startUpPosition = StartUpPosition::CenterScreen,
        .backColor = 0x000000,
        .picture = "recy/recy.bmp",
        .controls = {
            TimerDef{.name = "Timer1", .interval = 500, .enabled = false},
            ShapeDef{.name = "verdeck", .left = 4080, .top = 1920, .width = 4815, .height = 1935,
                     .visible = false, .fillStyle = 0, .fillColor = 0xFFFFFF, .borderColor = 0xFFFFFF,
                     .borderWidth = 3},
        },
        .variables = RecyVars{},
    };
}

// A second visit starts the script from its beginning.
void recyLoad(rt::Runtime& rt) { rt.form("recy").vars<RecyVars>() = RecyVars{}; }

void recyClick(rt::Runtime& rt)
{
    rt::Form& recy = rt.form("recy");
    recy["verdeck"].setVisible(true);
    recy["Timer1"].setEnabled(true);
}

void recyTimer1Timer(rt::Runtime& rt)
{
    rt::Form& recy = rt.form("recy");
    int& counter = recy.vars<RecyVars>().counter;
    counter += 1;
    if (counter == 2) {
        // Ticks 3 and 4 arrive while the box is open; the box may outlive the form.
        const int answer = rt.msgBox(QStringLiteral("Papierkorb geleert"), rt::BoxStyle::Information, QStringLiteral("Info"));
        recy.vars<RecyVars>().answer = answer;
    } else if (counter == 4) {
        rt.form("bluescreen").show();
        recy.unload();
    }
}

} // namespace scenes::recycle
