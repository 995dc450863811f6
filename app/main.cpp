// Program entry: checks that the display can be reached, keeps the toolkit from starting a session bus,
// speaks German for the toolkit's own texts, then hands the project description to the forms runtime,
// which never returns.
#include "project_description.h"
#include "runtime.h"
#include "toolkit_translation.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#ifdef MORVANE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// The value of "-NAME VALUE" or "--NAME VALUE" among the arguments, which Qt reads before the environment.
QByteArray option(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (qstrncmp(arg, "--", 2) == 0) ++arg;
        if (arg[0] == '-' && qstrcmp(arg + 1, name) == 0) return argv[i + 1];
    }
    return {};
}

#ifdef MORVANE_HAVE_XCB
// Qt aborts with a misleading hint about reinstalling when it cannot open the X display; a user gets one
// plain line instead. Other platforms (offscreen for the tests) report their own failures.
bool xDisplayReachable(int argc, char** argv)
{
    QByteArray platform = option(argc, argv, "platform");
    if (platform.isEmpty()) platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;

    QByteArray display = option(argc, argv, "display");
    if (display.isEmpty()) display = qgetenv("DISPLAY");
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool reachable = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (!reachable) {
        const std::string_view program = app::project().metadata.internalName;
        const int length = int(program.size());
        if (display.isEmpty())
            std::fprintf(stderr, "%.*s: Kein X-Display erreichbar: DISPLAY ist nicht gesetzt.\n", length, program.data());
        else
            std::fprintf(stderr, "%.*s: Kein X-Display erreichbar unter „%s“.\n", length, program.data(),
                         display.constData());
    }
    return reachable;
}
#endif

// With no session bus named, the accessibility bridge has the D-Bus library start one through dbus-launch.
// The program starts no process: an address of no known transport lets the bridge give up quietly. A bus
// that exists (named, or the user's bus socket that the library finds by itself) is left as it is.
void keepSessionBusFromAutolaunching()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!runtimeDir.isEmpty() && stat((runtimeDir + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) &&
        bus.st_uid == getuid())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace

int main(int argc, char** argv)
{
#ifdef MORVANE_HAVE_XCB
    if (!xDisplayReachable(argc, argv)) return 1;
#endif
    keepSessionBusFromAutolaunching();
    QApplication app(argc, argv);
    app::installToolkitTranslation(app);
    const rt::Project project = app::project();
    rt::run(project);
}
