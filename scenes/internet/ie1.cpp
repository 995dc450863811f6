// The dial-up window `ie1`: a painted connection dialog whose status list fills within nine
// seconds; at the tenth it hands over to the browser window. Nothing on it reacts to the user.
#include "internet.h"

namespace scenes::internet {

// Timer1 at 1000 ms is the only thing that drives this form; Command1 starts disabled and no
// control here has a handler. The images form a painted frame: Image3 stretches across the top
// between the corner pieces Image5 and Image2, Image6 and Image7 stretch down the left and right
// edges from 360 twips, and Image8 runs along the bottom at 3600. List1 shares the form's back
// colour, so its rows appear on the same background.
rt::FormDef ie1Form()
{
    using namespace rt;
    return {
        .name = "ie1",
        .caption = "Highspeed Internet Zugang",
        .width = 4380,
        .height = 3660,
        .startUpPosition = StartUpPosition::CenterScreen,
        .backColor = 0xFF00FF,
        .controls = {
            TimerDef{.name = "Timer1", .interval = 1000},
            ListBoxDef{.name = "List1", .left = 120, .top = 2160, .width = 2775, .height = 1230,
                       .backColor = 0xFF00FF, .tabIndex = 3},
            CommandButtonDef{.name = "Command3", .left = 3000, .top = 3000, .width = 1215, .height = 255,
                             .caption = "Abbrechen", .tabIndex = 2},
            CommandButtonDef{.name = "Command2", .left = 3000, .top = 2640, .width = 1215, .height = 255,
                             .caption = "Offline arbeiten", .tabIndex = 1},
            CommandButtonDef{.name = "Command1", .left = 3000, .top = 2160, .width = 1215, .height = 375,
                             .caption = "Verbinden", .enabled = false, .tabIndex = 0},
            LabelDef{.name = "Label2", .left = 240, .top = 120, .width = 2415, .height = 255,
                     .caption = "Highspeed Internet Zugang",
                     .font = Font{.name = "Arial", .size = 9, .bold = true},
                     .backStyle = BackStyle::Transparent},
            ImageDef{.name = "Image9", .left = 3480, .top = 1440, .width = 60, .height = 15,
                     .picture = "ie1/Image9.bmp"},
            ImageDef{.name = "Image8", .left = 0, .top = 3600, .width = 4335, .height = 60,
                     .picture = "ie1/Image8.bmp", .stretch = true},
            ImageDef{.name = "Image3", .left = 120, .top = 0, .width = 3855, .height = 450,
                     .picture = "ie1/Image3.bmp", .stretch = true},
            ImageDef{.name = "Image5", .left = 0, .top = 0, .width = 180, .height = 450,
                     .picture = "ie1/Image5.bmp"},
            ImageDef{.name = "Image2", .left = 3960, .top = 0, .width = 420, .height = 450,
                     .picture = "ie1/Image2.bmp"},
            ImageDef{.name = "Image4", .left = 0, .top = 0, .width = 60, .height = 15,
                     .picture = "ie1/Image4.bmp"},
            LabelDef{.name = "Label1", .left = 360, .top = 1680, .width = 3495, .height = 495,
                     .caption = "Klicken sie auf Verbinden um den Highspeed Internet-Zugang zu aktivieren !",
                     .backStyle = BackStyle::Transparent},
            ImageDef{.name = "Image6", .left = 0, .top = 360, .width = 60, .height = 3255,
                     .picture = "ie1/Image6.bmp", .stretch = true},
            ImageDef{.name = "Image7", .left = 4320, .top = 360, .width = 60, .height = 3375,
                     .picture = "ie1/Image7.bmp", .stretch = true},
            ImageDef{.name = "Image1", .left = 360, .top = 480, .width = 3630, .height = 1095,
                     .picture = "ie1/Image1.bmp"},
        },
        .variables = DialUpVars{},
    };
}

// The scene plays again from its start when the desktop opens it after it has ended.
void ie1Load(rt::Runtime& rt) { rt.form("ie1").vars<DialUpVars>() = {}; }

void ie1Timer1Timer(rt::Runtime& rt)
{
    // This is the only state the script keeps: counter goes up by one each second, and ticks 2, 4,
    // 5, 7 and 8 match no branch and leave the list unchanged.
    rt::Form& ie1 = rt.form("ie1");
    int& counter = ie1.vars<DialUpVars>().counter;
    // The list reference is taken on every tick, even the ones that add nothing, and is used only
    // inside the branches below.
    rt::Control& list = ie1["List1"];
    counter += 1;
    if (counter == 1) {
        list.addItem(QStringLiteral("Verbindung wird hergestellt..."));
    } else if (counter == 3) {
        list.addItem(QStringLiteral("Wähle 0900 666666..."));
    } else if (counter == 6) {
        // Two addItem calls split one message over two rows, so List1 ends with five rows after
        // tick 9: one each from ticks 1, 3 and 9, and two from tick 6.
        list.addItem(QStringLiteral("Überprüfung von Benutzername"));
        list.addItem(QStringLiteral("und Kennwort..."));
    } else if (counter == 9) {
        list.addItem(QStringLiteral("Kennwortüberprüfung erfolgreich..."));
    } else if (counter == 10) {
        // The browser window is shown while ie1 is still loaded, so the desktop is never left
        // without a window between the two.
        rt.form("ie2").show();
        // Unloading is the last step on this path, so nothing reads ie1 or the list after the form
        // has let go of them.
        ie1.unload();
    }
}

} // namespace scenes::internet
