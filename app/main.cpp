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
// The display check's connection, kept until the toolkit has its own: were the check the server's only client, its
// leaving would reset the server, and the toolkit's connection made meanwhile could fail.
class DisplayCheck {
public:
    DisplayCheck() = default;
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
    ~DisplayCheck() { close(); }

    app::DisplayProbe probe(const QByteArray& display)
    {
        close();
        app::DisplayProbe probe;
        // Asked for the screen, the connection fails alike for a missing screen and a missing server.
        connection_ = xcb_connect(display.constData(), nullptr);
        char* host = nullptr;
        int number = 0;
        probe.connects = !xcb_connection_has_error(connection_) &&
                         xcb_parse_display(display.constData(), &host, &number, &probe.screen);
        std::free(host);
        if (probe.connects) probe.screens = xcb_setup_roots_length(xcb_get_setup(connection_));
        return probe;
    }

    void close()
    {
        if (connection_) xcb_disconnect(connection_);
        connection_ = nullptr;
    }

private:
    xcb_connection_t* connection_ = nullptr;
};
#endif

} // namespace

int main(int argc, char** argv)
{
    app::DisplayProber displayProbe;
#ifdef MORVANE_HAVE_XCB
    DisplayCheck check;
    displayProbe = [&check](const QByteArray& display) { return check.probe(display); };
#endif
    if (!app::prepareStartUp(app::project().metadata.internalName, argc, argv, displayProbe)) return 1;
    QApplication app(argc, argv);
#ifdef MORVANE_HAVE_XCB
    check.close();
#endif
    app::installToolkitTranslation(app);
    const rt::Project project = app::project();
    rt::run(project);
}
