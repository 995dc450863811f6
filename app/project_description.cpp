// The project description of Morvane: its forms in project order, the start-up form, and the
// one table that binds every handled event to its handler.
#include "project_description.h"

#include "cmd/cmd.h"
#include "desktop.h"
#include "internet/internet.h"
#include "recycle/recycle.h"
#include "splash.h"
#include "shutdown/shutdown.h"
#include "word/word.h"

namespace app {

// Builds the whole description afresh on every call. main calls it once before QApplication
// exists, only to read metadata.internalName for the start-up checks, and once more for the run,
// so every form builder listed here also runs before the toolkit is up.
rt::Project project()
{
    using rt::Event;
    // Each binding names a form, a control of it (empty for the form itself), an event and the
    // handler to call. The names are those the form definitions give, so "deskt" and "taskbar3"
    // must match desktopForm's name and image. The start-up form "load" is the splash, whose
    // Timer1 binding shows "deskt"; from there the desktop's handlers open the scene forms by
    // name, such as "cmd", "shutdown" and "recy". A control with no row for an event gets no
    // handler for it from this table: on the desktop, only the bar1 click raises the start menu
    // and only the background mouse move hides it.
    return {
        .forms = {
            splashForm(),
            desktopForm(),
            scenes::cmd::cmdForm(),
            scenes::shutdown::shutdownForm(),
            scenes::shutdown::shutdown2Form(),
            scenes::recycle::recyForm(),
            scenes::recycle::bluescreenForm(),
            scenes::internet::ie1Form(),
            scenes::internet::ie2Form(),
            scenes::word::word1Form(),
            scenes::word::word2Form(),
        },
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
            {"cmd", "", Event::Load, scenes::cmd::cmdFormLoad},
            {"cmd", "", Event::Unload, scenes::cmd::cmdFormUnload},
            {"cmd", "", Event::KeyUp, scenes::cmd::cmdFormKeyUp},
            {"cmd", "Timer2", Event::Timer, scenes::cmd::cmdTimer2Timer},
            {"cmd", "Timer1", Event::Timer, scenes::cmd::cmdTimer1Timer},
            {"shutdown", "", Event::Click, scenes::shutdown::shutdownClick},
            {"shutdown", "Command1", Event::Click, scenes::shutdown::shutdownCommand1Click},
            {"shutdown2", "", Event::Load, scenes::shutdown::shutdown2Load},
            {"shutdown2", "Timer1", Event::Timer, scenes::shutdown::shutdown2Timer1Timer},
            {"recy", "", Event::Load, scenes::recycle::recyLoad},
            {"recy", "", Event::Click, scenes::recycle::recyClick},
            {"recy", "Timer1", Event::Timer, scenes::recycle::recyTimer1Timer},
            {"bluescreen", "", Event::Load, scenes::recycle::bluescreenLoad},
            {"bluescreen", "", Event::KeyUp, scenes::recycle::bluescreenKeyUp},
            {"ie1", "", Event::Load, scenes::internet::ie1Load},
            {"ie1", "Timer1", Event::Timer, scenes::internet::ie1Timer1Timer},
            {"ie2", "", Event::Load, scenes::internet::ie2Load},
            {"ie2", "Timer1", Event::Timer, scenes::internet::ie2Timer1Timer},
            {"ie2", "down3", Event::MouseMove, scenes::internet::ie2Down3MouseMove},
            {"ie2", "down2", Event::MouseMove, scenes::internet::ie2Down2MouseMove},
            {"ie2", "down1", Event::MouseMove, scenes::internet::ie2Down1MouseMove},
            {"ie2", "download", Event::MouseMove, scenes::internet::ie2DownloadMouseMove},
            {"word1", "Timer1", Event::Timer, scenes::word::word1Timer1Timer},
            {"word2", "", Event::Load, scenes::word::word2Load},
            {"word2", "Timer4", Event::Timer, scenes::word::word2Timer4Timer},
            {"word2", "Timer3", Event::Timer, scenes::word::word2Timer3Timer},
            {"word2", "Timer2", Event::Timer, scenes::word::word2Timer2Timer},
            {"word2", "Timer1", Event::Timer, scenes::word::word2Timer1Timer},
            {"word2", "Text1", Event::KeyUp, scenes::word::word2Text1KeyUp},
        },
        .metadata = {.productName = "Morvane", .internalName = "tesvirk", .version = MORVANE_VERSION, .icon = "load/tesvirk.ico"},
    };
}

} // namespace app
