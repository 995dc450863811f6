// The desktop `deskt`: navy, maximised over the whole screen, with a column of icons, a taskbar
// row along the bottom edge and a start menu that opens from the start button.
#include "desktop.h"

namespace app {

rt::FormDef desktopForm()
{
    using namespace rt;
    // Earlier controls lie in front: the start menu over everything, the strip over the button.
    return {
        .name = "deskt",
        .caption = "Desktop",
        .width = 10560,
        .height = 8490,
        .startUpPosition = StartUpPosition::WindowsDefault,
        .windowState = WindowState::Maximized,
        .backColor = 0x800000,
        .controls = {
            ImageDef{.name = "taskbar3", .left = 0, .top = 2040, .width = 3135, .height = 6045,
                     .visible = false, .picture = "deskt/taskbar3.bmp"},
            ImageDef{.name = "Image5", .left = 0, .top = 6000, .width = 1650, .height = 840,
                     .picture = "deskt/Image5.bmp"},
            ImageDef{.name = "Image4", .left = 240, .top = 2760, .width = 1245, .height = 885,
                     .picture = "deskt/Image4.bmp"},
            ImageDef{.name = "recycle", .left = 360, .top = 8040, .width = 855, .height = 855,
                     .picture = "deskt/recycle.bmp"},
            ImageDef{.name = "Image3", .left = 240, .top = 4920, .width = 1245, .height = 765,
                     .picture = "deskt/Image3.bmp"},
            ImageDef{.name = "Image2", .left = 240, .top = 3840, .width = 1155, .height = 810,
                     .picture = "deskt/Image2.bmp"},
            ImageDef{.name = "Image1", .left = 360, .top = 480, .width = 930, .height = 780,
                     .picture = "deskt/Image1.bmp"},
            ImageDef{.name = "bar2", .left = 1800, .top = 8040, .width = 49995, .height = 450,
                     .picture = "deskt/bar2.bmp", .stretch = true},
            ImageDef{.name = "bar1", .left = 0, .top = 8040, .width = 1815, .height = 450,
                     .picture = "deskt/bar1.bmp"},
        },
        .variables = DesktopVars{},
    };
}

namespace {

// How far above the screen's bottom edge the taskbar row, the bin and the start menu begin.
constexpr rt::Twips taskbarRise = 450;
constexpr rt::Twips recycleRise = 1600;
constexpr rt::Twips startMenuRise = 6450;

} // namespace

// The stored tops fit the definition's height only; every screen gets the same distances from
// its bottom edge.
void desktopLoad(rt::Runtime& rt)
{
    rt::Form& deskt = rt.form("deskt");
    deskt["bar1"].setTop(rt.screenHeight() - taskbarRise);
    deskt["bar2"].setTop(rt.screenHeight() - taskbarRise);
    deskt["recycle"].setTop(rt.screenHeight() - recycleRise);
    deskt["taskbar3"].setTop(rt.screenHeight() - startMenuRise);
}

// Only bare background raises it: over any visible control the control takes the move.
void desktopMouseMove(rt::Runtime& rt) { rt.form("deskt")["taskbar3"].setVisible(false); }

void desktopBar1Click(rt::Runtime& rt) { rt.form("deskt")["taskbar3"].setVisible(true); }

void desktopTaskbar3Click(rt::Runtime& rt) { rt.form("shutdown").show(); }

void desktopImage5DblClick(rt::Runtime& rt) { rt.form("cmd").show(); }

void desktopImage4DblClick(rt::Runtime& rt) { rt.form("ie1").show(); }

void desktopRecycleDblClick(rt::Runtime& rt) { rt.form("recy").show(); }

void desktopImage2DblClick(rt::Runtime& rt) { rt.form("word1").show(); }

namespace {

void info(rt::Runtime& rt, const char* text)
{
    const int code = rt.msgBox(QString::fromUtf8(text), rt::BoxStyle::Information, QStringLiteral("Info"));
    rt.form("deskt").vars<DesktopVars>().answer = code;
}

} // namespace

// The two boxes send the user to each other's icon.
void desktopImage1DblClick(rt::Runtime& rt)
{
    info(rt, "Diese Funktion wird erst im nächsten Update verfügbar sein. Gehen sie dazu auf Windows Update.");
}

void desktopImage3DblClick(rt::Runtime& rt)
{
    info(rt, "Diese Funktion wird erst im nächsten Update verfügbar sein. Gehen sie dazu auf Arbeitssplatz.");
}

} // namespace app
