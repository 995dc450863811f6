// Program entry: settles the start-up surroundings (X display, platform, variables the toolkit reads), speaks
// German for the toolkit's own texts, then hands the project description to the forms runtime, which never returns.
#include "project_description.h"
#include "runtime.h"
#include "startup.h"
#include "toolkit_translation.h"

#include <QApplication>

#include <cstdlib>

#ifdef MORVANE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef MORVANE_HAVE_XCB
app::DisplayProbe probeXDisplay(const QByteArray& display)
{
    app::DisplayProbe probe;
    // Asked for the screen, the connection fails alike for a missing screen and a missing server.
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    char* host = nullptr;
    int number = 0;
    probe.connects = !xcb_connection_has_error(connection) &&
                     xcb_parse_display(display.constData(), &host, &number, &probe.screen);
    std::free(host);
    if (probe.connects) probe.screens = xcb_setup_roots_length(xcb_get_setup(connection));
    xcb_disconnect(connection);
    return probe;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    app::DisplayProber displayProbe;
#ifdef MORVANE_HAVE_XCB
    displayProbe = probeXDisplay;
#endif
    if (!app::prepareStartUp(app::project().metadata.internalName, argc, argv, displayProbe)) return 1;
    QApplication app(argc, argv);
    app::installToolkitTranslation(app);
    const rt::Project project = app::project();
    rt::run(project);
}
