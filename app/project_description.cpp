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

rt::Project project()
{
    using rt::Event;
    return {
        .forms = {
            splashForm(),
            desktopForm(),
            cmd::cmdForm(),
            shutdown::shutdownForm(),
            shutdown::shutdown2Form(),
            recycle::recyForm(),
            recycle::bluescreenForm(),
            internet::ie1Form(),
            internet::ie2Form(),
            word::word1Form(),
            word::word2Form(),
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
            {"cmd", "", Event::Load, cmd::cmdFormLoad},
            {"cmd", "", Event::Unload, cmd::cmdFormUnload},
            {"cmd", "", Event::KeyUp, cmd::cmdFormKeyUp},
            {"cmd", "Timer2", Event::Timer, cmd::cmdTimer2Timer},
            {"cmd", "Timer1", Event::Timer, cmd::cmdTimer1Timer},
            {"shutdown", "", Event::Click, shutdown::shutdownClick},
            {"shutdown", "Command1", Event::Click, shutdown::shutdownCommand1Click},
            {"shutdown2", "", Event::Load, shutdown::shutdown2Load},
            {"shutdown2", "Timer1", Event::Timer, shutdown::shutdown2Timer1Timer},
            {"recy", "", Event::Load, recycle::recyLoad},
            {"recy", "", Event::Click, recycle::recyClick},
            {"recy", "Timer1", Event::Timer, recycle::recyTimer1Timer},
            {"bluescreen", "", Event::Load, recycle::bluescreenLoad},
            {"bluescreen", "", Event::KeyUp, recycle::bluescreenKeyUp},
            {"ie1", "", Event::Load, internet::ie1Load},
            {"ie1", "Timer1", Event::Timer, internet::ie1Timer1Timer},
            {"ie2", "", Event::Load, internet::ie2Load},
            {"ie2", "Timer1", Event::Timer, internet::ie2Timer1Timer},
            {"ie2", "down3", Event::MouseMove, internet::ie2Down3MouseMove},
            {"ie2", "down2", Event::MouseMove, internet::ie2Down2MouseMove},
            {"ie2", "down1", Event::MouseMove, internet::ie2Down1MouseMove},
            {"ie2", "download", Event::MouseMove, internet::ie2DownloadMouseMove},
            {"word1", "Timer1", Event::Timer, word::word1Timer1Timer},
            {"word2", "", Event::Load, word::word2Load},
            {"word2", "Timer4", Event::Timer, word::word2Timer4Timer},
            {"word2", "Timer3", Event::Timer, word::word2Timer3Timer},
            {"word2", "Timer2", Event::Timer, word::word2Timer2Timer},
            {"word2", "Timer1", Event::Timer, word::word2Timer1Timer},
            {"word2", "Text1", Event::KeyUp, word::word2Text1KeyUp},
        },
        .metadata = {.productName = "Morvane", .internalName = "tesvirk", .version = MORVANE_VERSION, .icon = "load/tesvirk.ico"},
    };
}

} // namespace app
